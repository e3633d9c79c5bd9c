<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>Retorno</name>
    <message>
        <source>Outra estação está usando esta caixa. Nada foi gravado; tente novamente.</source>
        <translation>Otra estación está usando esta caja. No se grabó nada; intente nuevamente.</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaRetorno</name>
    <message>
        <source>Caixa</source>
        <translation>Caja</translation>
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
        <source>Peso Retorno</source>
        <translation>Peso Retorno</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Pesagem Retorno de Matéria-Prima</source>
        <translation>Pesaje Retorno de Materia Prima</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar Pesagem</source>
        <translation>F1-&amp;Terminar Pesaje</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir Pesagem</source>
        <translation>F1-&amp;Abrir Pesaje</translation>
    </message>
    <message>
        <source>&lt;F5&gt; - &amp;Confirma</source>
        <translation>&lt;F5&gt; - &amp;Confirma</translation>
    </message>
    <message>
        <source>Ctrl+F2-&amp;E&amp;storno</source>
        <translation>Ctrl+F2-&amp;Reversión</translation>
    </message>
    <message>
        <source>F10-2ª Via</source>
        <translation>F10-2ª Vía</translation>
    </message>
    <message>
        <source>&lt;F6&gt;Etiqueta:</source>
        <translation>&lt;F6&gt;Etiqueta:</translation>
    </message>
    <message>
        <source>Pesagem Automática</source>
        <translation>Pesaje Automático</translation>
    </message>
    <message>
        <source>Pesagem Desativada</source>
        <translation>Pesaje Desactivado</translation>
    </message>
    <message>
        <source>Aguardando Pesagem...</source>
        <translation>Esperando Pesaje...</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Tara &lt;F8&gt;:</source>
        <translation>Tara &lt;F8&gt;:</translation>
    </message>
    <message>
        <source>Peças:</source>
        <translation>Piezas:</translation>
    </message>
    <message>
        <source>Data Produção:</source>
        <translation>Fecha Producción:</translation>
    </message>
    <message>
        <source>Data Validade:</source>
        <translation>Fecha Validez:</translation>
    </message>
    <message>
        <source>Peso Etiqueta:</source>
        <translation>Peso Etiqueta:</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>¡Es Necesario Informar el Producto!</translation>
    </message>
    <message>
        <source>Etiqueta inválida, ou não Efetuada a Entrada na Desossa!</source>
        <translation>¡Etiqueta inválida, o no se Efectuó la Entrada en el Deshuese!</translation>
    </message>
    <message>
        <source>Atenção! </source>
        <translation>¡Atención! </translation>
    </message>
    <message>
        <source>A Ordem de Produção </source>
        <translation>La Orden de Producción </translation>
    </message>
    <message>
        <source> Linha: </source>
        <translation> Línea: </translation>
    </message>
    <message>
        <source> Data: </source>
        <translation> Fecha: </translation>
    </message>
    <message>
        <source> , não esta ativa no Controle de Produção!</source>
        <translation> , ¡no está activa en el Control de Producción!</translation>
    </message>
    <message>
        <source>Não foi encontrada a Ordem de Produção para a Etiqueta Lida!</source>
        <translation>¡No se encontró la Orden de Producción de la Etiqueta Leída!</translation>
    </message>
    <message>
        <source>Produto não Localizado!</source>
        <translation>¡Producto no Localizado!</translation>
    </message>
    <message>
        <source>É Necessário abrir a pesagem! </source>
        <translation>¡Es Necesario abrir el pesaje! </translation>
    </message>
    <message>
        <source>Valor Tara (</source>
        <translation>Valor Tara (</translation>
    </message>
    <message>
        <source>) não pode ser menor que zero!</source>
        <translation>) ¡no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>É necessário informar o Código de Barras!</source>
        <translation>¡Es necesario informar el Código de Barras!</translation>
    </message>
    <message>
        <source>É necessário informar o Código do Produto!</source>
        <translation>¡Es necesario informar el Código del Producto!</translation>
    </message>
    <message>
        <source>Peso Zerado(0)!</source>
        <translation>¡Peso en Cero(0)!</translation>
    </message>
    <message>
        <source>Peso Inválido!!</source>
        <translation>¡¡Peso Inválido!!</translation>
    </message>
    <message>
        <source>Retorno gravado na caixa %1, mas a etiqueta não foi impressa: %2
Imprima-a com F10-2ª Via.</source>
        <translation>Retorno grabado en la caja %1, pero la etiqueta no se imprimió: %2
Imprímala con F10-2ª Vía.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe(m) pesagem(s) para esta operação.</source>
        <translation>¡ATENCIÓN! No existe(n) pesaje(s) para esta operación.</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaRetornoEstorno</name>
    <message>
        <source>Estorno Pesagem</source>
        <translation>Reversión Pesaje</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Última Pesagem</source>
        <translation>&lt;F2&gt; Último Pesaje</translation>
    </message>
    <message>
        <source>&lt;F3&gt; Etiqueta</source>
        <translation>&lt;F3&gt; Etiqueta</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Data Produção:</source>
        <translation>Fecha Producción:</translation>
    </message>
    <message>
        <source>Data Validade:</source>
        <translation>Fecha Validez:</translation>
    </message>
    <message>
        <source>Peças Etiqueta:</source>
        <translation>Piezas Etiqueta:</translation>
    </message>
    <message>
        <source>Peso Etiqueta:</source>
        <translation>Peso Etiqueta:</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !</source>
        <translation>¡Número de Etiqueta inexistente o no fue leída en la Conferencia de Faena!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta não informada!</source>
        <translation>¡Operación no permitida! ¡Etiqueta no informada!</translation>
    </message>
    <message>
        <source>Estorno realizado com sucesso!</source>
        <translation>¡Reversión realizada con éxito!</translation>
    </message>
</context>
</TS>
