<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TCF_PesagemDesossa</name>
    <message>
        <source>I&amp;niciar</source>
        <translation>I&amp;niciar</translation>
    </message>
    <message>
        <source>&amp;Parar</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Programada</source>
        <translation>Programada</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Encerrar Ordem</source>
        <translation>Cerrar Orden</translation>
    </message>
    <message>
        <source>Finalizar</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>O. P.</source>
        <translation>O. P.</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Descrição OP</source>
        <translation>Descripción OP</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Realizada</source>
        <translation>Realizada</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
</context>
<context>
    <name>TF_MensagensPesagemDesossa</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;Continuar</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Liberação para Aceitar o Peso</source>
        <translation>Liberación para Aceptar el Peso</translation>
    </message>
    <message>
        <source>Cancela&amp;r</source>
        <translation>Cancela&amp;r</translation>
    </message>
    <message>
        <source>Fecha a Janela</source>
        <translation>Cierra la Ventana</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossa</name>
    <message>
        <source>Entrada Produção</source>
        <translation>Entrada Producción</translation>
    </message>
    <message>
        <source>Data ordem não pode ser maior que a atual !</source>
        <translation>¡La fecha de la orden no puede ser mayor que la actual!</translation>
    </message>
    <message>
        <source>Nenhum &quot;Local de Produção&quot; cadastrado para o usuário </source>
        <translation>Ningún &quot;Local de Producción&quot; registrado para el usuario </translation>
    </message>
    <message>
        <source> Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation> ¡Informe el Local de Producción en los Parámetros para continuar!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. </source>
        <translation>¡Operación no permitida! Esta Orden de Producción no fue iniciada por el Control de la Producción. </translation>
    </message>
    <message>
        <source>Ordem Já Encerrada ou Finalizada Automaticamente!</source>
        <translation>¡Orden ya Cerrada o Finalizada Automáticamente!</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>A OP </source>
        <translation>La OP </translation>
    </message>
    <message>
        <source> pode ter sido alterada por outro programa e não está com a situação correta! Para prosseguir é necessário atualizar a tela.</source>
        <translation> ¡puede haber sido modificada por otro programa y no está con la situación correcta! Para continuar es necesario actualizar la pantalla.</translation>
    </message>
    <message>
        <source>Deseja desativar a Entrada da Produção da O.P. </source>
        <translation>¿Desea desactivar la Entrada de la Producción de la O.P. </translation>
    </message>
    <message>
        <source> ? </source>
        <translation> ? </translation>
    </message>
    <message>
        <source>Atenção! A O. P. </source>
        <translation>¡Atención! La O. P. </translation>
    </message>
    <message>
        <source> não esta iniciada. Por favor, verifique!</source>
        <translation> no está iniciada. ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Detalhes Entrada Produção</source>
        <translation>Detalles Entrada Producción</translation>
    </message>
</context>
</TS>
