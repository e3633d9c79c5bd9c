<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.</source>
        <translation>No origin is allowed for this Production Order! Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! Produto não configurado para utilizar movimentação da produção com Etiqueta!</source>
        <translation>Operation not allowed! The product is not set up for production movements by Label!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta etiqueta é de origem &quot;Devolução&quot; e a mesma encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!</source>
        <translation>Operation not allowed! This label comes from a &quot;Return&quot; that is still open! The Return must be completed before this label can be taken out!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta lida não possui o Rastreio informado !</source>
        <translation>Operation not allowed! The label read does not carry the given Tracking!</translation>
    </message>
    <message>
        <source>Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( </source>
        <translation>Operation not allowed! The Production Order's tracking differs from the tracking of the label read ( </translation>
    </message>
    <message>
        <source> ) !</source>
        <translation> )!</translation>
    </message>
    <message>
        <source>Etiqueta não localizada no estoque!</source>
        <translation>Label not found in stock!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>Operation not allowed! There is more than one active PO for the Raw Material </translation>
    </message>
    <message>
        <source>Não é possível iniciar/estornar a pesagem! 
Não existe Ordem de Produção Tendal ativa  para a empresa </source>
        <translation>The weighing cannot be started/reversed! 
There is no active Chiller Production Order for company </translation>
    </message>
    <message>
        <source> !</source>
        <translation>!</translation>
    </message>
    <message>
        <source>Registro de Abate %1 da etiqueta lida não encontrado! Verifique a etiqueta.</source>
        <translation>Slaughter record %1 of the label read not found! Check the label.</translation>
    </message>
    <message>
        <source>Data de Abate lido(</source>
        <translation>Slaughter date read (</translation>
    </message>
    <message>
        <source>) diferente da Matéria-Prima Informada na OP!</source>
        <translation>) differs from the Raw Material given in the PO!</translation>
    </message>
    <message>
        <source>O Lote (</source>
        <translation>Lot (</translation>
    </message>
    <message>
        <source>) Sequência ( </source>
        <translation>) Sequence ( </translation>
    </message>
    <message>
        <source> ) deste Produto não está cadastrado na Matéria-Prima da OP </source>
        <translation> ) of this Product is not registered in the PO's Raw Material </translation>
    </message>
    <message>
        <source>Não é possível fazer a Entrada dessa MP, a procedência da mesma é &quot;</source>
        <translation>This raw material cannot be entered, its origin is &quot;</translation>
    </message>
    <message>
        <source>&quot; e não está permitida para esta Ordem de Produção! Procedências permitidas: (</source>
        <translation>&quot; and it is not allowed for this Production Order! Allowed origins: (</translation>
    </message>
    <message>
        <source>)!</source>
        <translation>)!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o produto. </source>
        <translation>Attention! The product must be given. </translation>
    </message>
    <message>
        <source>Entrada da Desossa - Código de Barras</source>
        <translation>Deboning Entry - Barcode</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>Existem </source>
        <translation>There are </translation>
    </message>
    <message>
        <source> Etiquetas da Rastreabilidade lidas!</source>
        <translation> traceability labels read!</translation>
    </message>
    <message>
        <source>A quantidade mínima deve ser </source>
        <translation>The minimum quantity must be </translation>
    </message>
    <message>
        <source>A gancheira %1 FOI registrada: não leia esta gancheira novamente.</source>
        <translation>Hook trolley %1 WAS registered: do not read this trolley again.</translation>
    </message>
    <message>
        <source>A gancheira %1 NÃO foi registrada: leia a gancheira novamente.</source>
        <translation>Hook trolley %1 was NOT registered: read the trolley again.</translation>
    </message>
    <message>
        <source>Não foi possível saber se a gancheira %1 foi registrada: quando a conexão voltar, confira a grade antes de ler a gancheira novamente.</source>
        <translation>It could not be told whether hook trolley %1 was registered: once the connection is back, check the grid before reading the trolley again.</translation>
    </message>
    <message>
        <source>Gancheira %1 registrada.</source>
        <translation>Hook trolley %1 registered.</translation>
    </message>
    <message>
        <source>A etiqueta %1 não foi lida: a confirmação do peso em andamento ainda não terminou.
Leia a etiqueta novamente quando ela terminar.</source>
        <translation>Label %1 was not read: the weight confirmation under way has not finished yet.
Read the label again once it has finished.</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaLeituraEtiqueta</name>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Etiquetas Lidas</source>
        <translation>Labels Read</translation>
    </message>
    <message>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook Trolley</translation>
    </message>
    <message>
        <source>Lidas</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Restantes</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Foram lidas </source>
        <translation>Read </translation>
    </message>
    <message>
        <source> etiquetas. Porém foi informado </source>
        <translation> labels, but </translation>
    </message>
    <message>
        <source> peças na gancheira!</source>
        <translation> pieces were given on the hook trolley!</translation>
    </message>
    <message>
        <source>Cancele a operação ou complete a leitura!</source>
        <translation>Cancel the operation or complete the reading!</translation>
    </message>
    <message>
        <source>Você deve confirmar no botão &quot;OK&quot; ou cancelar o processo no botão &quot;Cancela&quot; para sair desse tela!</source>
        <translation>You must confirm with the &quot;OK&quot; button or cancel the process with the &quot;Cancela&quot; button to leave this screen!</translation>
    </message>
</context>
</TS>
