<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.</source>
        <translation>¡Ninguna procedencia permitida para esta Orden de Producción! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! Produto não configurado para utilizar movimentação da produção com Etiqueta!</source>
        <translation>¡Operación no permitida! ¡Producto no configurado para usar el movimiento de producción con Etiqueta!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta etiqueta é de origem &quot;Devolução&quot; e a mesma encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!</source>
        <translation>¡Operación no permitida! ¡Esta etiqueta es de origen &quot;Devolución&quot; y la devolución está abierta! ¡Es necesario concluir la Devolución para dar salida a esta etiqueta!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta lida não possui o Rastreio informado !</source>
        <translation>¡Operación no permitida! ¡La etiqueta leída no tiene el Rastreo informado!</translation>
    </message>
    <message>
        <source>Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( </source>
        <translation>¡Operación no permitida! El rastreo de la Orden de Producción es diferente del rastreo de la etiqueta leída ( </translation>
    </message>
    <message>
        <source> ) !</source>
        <translation> )!</translation>
    </message>
    <message>
        <source>Etiqueta não localizada no estoque!</source>
        <translation>¡Etiqueta no encontrada en el stock!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>¡Operación no permitida! Existe más de una OP activa para la Materia Prima </translation>
    </message>
    <message>
        <source>Não é possível iniciar/estornar a pesagem! 
Não existe Ordem de Produção Tendal ativa  para a empresa </source>
        <translation>¡No es posible iniciar/anular el pesaje! 
No existe una Orden de Producción de Cámara activa para la empresa </translation>
    </message>
    <message>
        <source> !</source>
        <translation>!</translation>
    </message>
    <message>
        <source>Registro de Abate %1 da etiqueta lida não encontrado! Verifique a etiqueta.</source>
        <translation>¡Registro de faena %1 de la etiqueta leída no encontrado! Verifique la etiqueta.</translation>
    </message>
    <message>
        <source>Data de Abate lido(</source>
        <translation>Fecha de faena leída (</translation>
    </message>
    <message>
        <source>) diferente da Matéria-Prima Informada na OP!</source>
        <translation>) diferente de la Materia Prima informada en la OP!</translation>
    </message>
    <message>
        <source>O Lote (</source>
        <translation>El Lote (</translation>
    </message>
    <message>
        <source>) Sequência ( </source>
        <translation>) Secuencia ( </translation>
    </message>
    <message>
        <source> ) deste Produto não está cadastrado na Matéria-Prima da OP </source>
        <translation> ) de este Producto no está registrado en la Materia Prima de la OP </translation>
    </message>
    <message>
        <source>Não é possível fazer a Entrada dessa MP, a procedência da mesma é &quot;</source>
        <translation>No es posible dar entrada a esta MP, su procedencia es &quot;</translation>
    </message>
    <message>
        <source>&quot; e não está permitida para esta Ordem de Produção! Procedências permitidas: (</source>
        <translation>&quot; y no está permitida para esta Orden de Producción! Procedencias permitidas: (</translation>
    </message>
    <message>
        <source>)!</source>
        <translation>)!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o produto. </source>
        <translation>¡Atención! Es necesario informar el producto. </translation>
    </message>
    <message>
        <source>Entrada da Desossa - Código de Barras</source>
        <translation>Entrada del Deshuese - Código de Barras</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Código de Barras:</translation>
    </message>
    <message>
        <source>Existem </source>
        <translation>Hay </translation>
    </message>
    <message>
        <source> Etiquetas da Rastreabilidade lidas!</source>
        <translation> etiquetas de trazabilidad leídas!</translation>
    </message>
    <message>
        <source>A quantidade mínima deve ser </source>
        <translation>La cantidad mínima debe ser </translation>
    </message>
    <message>
        <source>A gancheira %1 FOI registrada: não leia esta gancheira novamente.</source>
        <translation>El gancho %1 FUE registrado: no lea este gancho de nuevo.</translation>
    </message>
    <message>
        <source>A gancheira %1 NÃO foi registrada: leia a gancheira novamente.</source>
        <translation>El gancho %1 NO fue registrado: lea el gancho de nuevo.</translation>
    </message>
    <message>
        <source>Não foi possível saber se a gancheira %1 foi registrada: quando a conexão voltar, confira a grade antes de ler a gancheira novamente.</source>
        <translation>No fue posible saber si el gancho %1 fue registrado: cuando vuelva la conexión, verifique la grilla antes de leer el gancho de nuevo.</translation>
    </message>
    <message>
        <source>Gancheira %1 registrada.</source>
        <translation>Gancho %1 registrado.</translation>
    </message>
    <message>
        <source>A etiqueta %1 não foi lida: a confirmação do peso em andamento ainda não terminou.
Leia a etiqueta novamente quando ela terminar.</source>
        <translation>La etiqueta %1 no fue leída: la confirmación del peso en curso aún no terminó.
Lea la etiqueta nuevamente cuando termine.</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaLeituraEtiqueta</name>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Etiquetas Lidas</source>
        <translation>Etiquetas Leídas</translation>
    </message>
    <message>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Lidas</source>
        <translation>Leídas</translation>
    </message>
    <message>
        <source>Restantes</source>
        <translation>Restantes</translation>
    </message>
    <message>
        <source>Foram lidas </source>
        <translation>Se leyeron </translation>
    </message>
    <message>
        <source> etiquetas. Porém foi informado </source>
        <translation> etiquetas. Pero se informaron </translation>
    </message>
    <message>
        <source> peças na gancheira!</source>
        <translation> piezas en el gancho!</translation>
    </message>
    <message>
        <source>Cancele a operação ou complete a leitura!</source>
        <translation>¡Cancele la operación o complete la lectura!</translation>
    </message>
    <message>
        <source>Você deve confirmar no botão &quot;OK&quot; ou cancelar o processo no botão &quot;Cancela&quot; para sair desse tela!</source>
        <translation>¡Debe confirmar con el botón &quot;OK&quot; o cancelar el proceso con el botón &quot;Cancela&quot; para salir de esta pantalla!</translation>
    </message>
</context>
</TS>
