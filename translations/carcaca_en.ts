<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Leitura de Etiqueta desativada na Ordem de Produção (</source>
        <translation>Label reading disabled in Production Order (</translation>
    </message>
    <message>
        <source>) para esta Matéria-Prima!</source>
        <translation>) for this Raw Material!</translation>
    </message>
    <message>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>The weighing cannot be opened! Raw material lot already closed! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! </source>
        <translation>The Scanner Entry Form is required to read a Hook Trolley Label! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados por Lote! </source>
        <translation>The Scanner and Scale Entry Form is required to read Products Grouped by Lot! </translation>
    </message>
    <message>
        <source>Etiqueta não pertence ao produto selecionado! Etiqueta do produto </source>
        <translation>The label does not belong to the selected product! Label of product </translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Etiqueta não localizada no estoque!</source>
        <translation>Label not found in stock!</translation>
    </message>
    <message>
        <source>Operação não permitida! Produto com data validade vencida (</source>
        <translation>Operation not allowed! Product past its expiry date (</translation>
    </message>
    <message>
        <source>) dentro deste Pallet! Verifique!</source>
        <translation>) in this Pallet! Check!</translation>
    </message>
    <message>
        <source>)! Verifique!</source>
        <translation>)! Check!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: "</source>
        <translation>Operation not Allowed! The label is in the Returns Warehouse: "</translation>
    </message>
    <message>
        <source>".</source>
        <translation>".</translation>
    </message>
    <message>
        <source> É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!</source>
        <translation> Quality Control must be finished to transfer this Label to the Production Warehouse!</translation>
    </message>
    <message>
        <source>Etiqueta Inválida!</source>
        <translation>Invalid Label!</translation>
    </message>
    <message>
        <source>Operação não permitida.
 A Etiqueta lida pertence à Gancheira </source>
        <translation>Operation not allowed.
 The label read belongs to Hook Trolley </translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!</source>
        <translation>Invalid Barcode!</translation>
    </message>
    <message>
        <source>Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!</source>
        <translation>This quarter label can only be read with the Scanner/Scale option!</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente!</source>
        <translation>Label does not exist!</translation>
    </message>
    <message>
        <source>Etiqueta já lida na Desossa!</source>
        <translation>Label already read at the Deboning!</translation>
    </message>
    <message>
        <source>Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( </source>
        <translation>This label has no Physical Receiving entry and the raw material is with Receiving ( </translation>
    </message>
    <message>
        <source>) </source>
        <translation>) </translation>
    </message>
    <message>
        <source>Esta etiqueta possui entrada de Recepção Física (</source>
        <translation>This label has Physical Receiving entry (</translation>
    </message>
    <message>
        <source>) e a matéria-prima Informada está com à ( </source>
        <translation>) and the raw material given is with ( </translation>
    </message>
    <message>
        <source>A Etiqueta lida não foi localizada no sistema!</source>
        <translation>The label read was not found in the system!</translation>
    </message>
    <message>
        <source>Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!</source>
        <translation>Attention, the product weight cannot be zero or less! Check!</translation>
    </message>
    <message>
        <source>Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima Configurada nos Parâmetros da Produção.</source>
        <translation>Operation not Allowed! The label's piece count is above the maximum set in the Production Parameters.</translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>The product is required!</translation>
    </message>
    <message>
        <source>Data de Abate lido(</source>
        <translation>Slaughter date read(</translation>
    </message>
    <message>
        <source>) diferente da Matéria-Prima Informada na OP!</source>
        <translation>) differs from the Raw Material given in the PO!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta etiqueta é de origem "Devolução" e a mesma encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!</source>
        <translation>Operation not allowed! This label comes from a "Return" that is still open! The Return must be concluded before this label can leave!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta lida não possui o Rastreio informado !</source>
        <translation>Operation not allowed! The label read does not have the given Tracking !</translation>
    </message>
    <message>
        <source>Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( </source>
        <translation>Operation not allowed! The Production Order's tracking differs from the tracking of the label read ( </translation>
    </message>
    <message>
        <source> ) !</source>
        <translation> ) !</translation>
    </message>
    <message>
        <source>Operação não permitida! Na OP </source>
        <translation>Operation not allowed! PO </translation>
    </message>
    <message>
        <source> foi indicado que a Materia-Prima </source>
        <translation> states that the Raw Material </translation>
    </message>
    <message>
        <source> precisa ser do tipo sobra de produção!</source>
        <translation> must be production leftovers!</translation>
    </message>
    <message>
        <source>Operação não permitida! A etiqueta lida é de sobra de produção e na OP </source>
        <translation>Operation not allowed! The label read is production leftovers and PO </translation>
    </message>
    <message>
        <source> deve ser de produção normal!</source>
        <translation> must be normal production!</translation>
    </message>
    <message>
        <source>Etiqueta inválida!</source>
        <translation>Invalid label!</translation>
    </message>
    <message>
        <source>Operação não permitida!
Para ler etiqueta da Rastreabilidade é necessário informar a forma entrada "Leitor e Balança"!</source>
        <translation>Operation not allowed!
To read a Traceability label the entry form "Scanner and Scale" is required!</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!
CodBar deve ter 16 posições!</source>
        <translation>Invalid Barcode!
The barcode must have 16 positions!</translation>
    </message>
    <message>
        <source>Código de Barras com Origem (</source>
        <translation>Barcode with Origin (</translation>
    </message>
    <message>
        <source>) Inválida!</source>
        <translation>) Invalid!</translation>
    </message>
    <message>
        <source>Código de Barras com Banda (</source>
        <translation>Barcode with Side (</translation>
    </message>
    <message>
        <source>Registro Abate(</source>
        <translation>Slaughter Record(</translation>
    </message>
    <message>
        <source>) Inválido!</source>
        <translation>) Invalid!</translation>
    </message>
    <message>
        <source>A Etiqueta já foi lida!</source>
        <translation>The label was already read!</translation>
    </message>
    <message>
        <source>Etiqueta já Lida!</source>
        <translation>Label already Read!</translation>
    </message>
    <message>
        <source>Registro Abate (</source>
        <translation>Slaughter Record (</translation>
    </message>
    <message>
        <source>) não encontrado!</source>
        <translation>) not found!</translation>
    </message>
    <message>
        <source>Não foi encontrada a pesagem da carcaça para esta etiqueta lida!</source>
        <translation>The carcass weighing of this label was not found!</translation>
    </message>
    <message>
        <source>Operação não permitida!
Esta etiqueta pertence ao abate de "</source>
        <translation>Operation not allowed!
This label belongs to the slaughter of "</translation>
    </message>
    <message>
        <source>", diferente da data de abate informada no lote "</source>
        <translation>", unlike the slaughter date given in lot "</translation>
    </message>
    <message>
        <source>"!</source>
        <translation>"!</translation>
    </message>
    <message>
        <source>Já foram lidas todas as </source>
        <translation>All the </translation>
    </message>
    <message>
        <source> etiquetas informadas na Gancheira!</source>
        <translation> labels given for the Hook Trolley were already read!</translation>
    </message>
    <message>
        <source>Pese o Produto ou aumente a quantidade de Peças da Gancheira.</source>
        <translation>Weigh the Product or raise the Hook Trolley's piece count.</translation>
    </message>
    <message>
        <source>Operação não permitida!
Não foi gerado Quarteio para esta Etiqueta!</source>
        <translation>Operation not allowed!
No Quarter was made for this Label!</translation>
    </message>
    <message>
        <source>A Etiqueta de Gancheira não Encontrada no Sistema! </source>
        <translation>Hook Trolley Label not Found in the System! </translation>
    </message>
    <message>
        <source>Etiqueta da Gancheira já foi desmontada em </source>
        <translation>The Hook Trolley Label was already dismantled on </translation>
    </message>
    <message>
        <source> pelo usuário </source>
        <translation> by user </translation>
    </message>
    <message>
        <source>! </source>
        <translation>! </translation>
    </message>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problems confirming the process. Process cancelled!</translation>
    </message>
    <message>
        <source>Leitura da Gancheira %1 cancelada! A etiqueta %2 foi recusada e nenhuma etiqueta desta gancheira foi gravada.</source>
        <translation>Reading of Hook Trolley %1 cancelled! Label %2 was refused and no label of this hook trolley was recorded.</translation>
    </message>
    <message>
        <source>A Gancheira %1 não possui caixas!</source>
        <translation>Hook Trolley %1 has no boxes!</translation>
    </message>
    <message>
        <source>A Gancheira %1 já foi gravada!</source>
        <translation>Hook Trolley %1 was already recorded!</translation>
    </message>
    <message>
        <source>Leitura da Gancheira %1 cancelada! A etiqueta %2 não está mais em estoque e nenhuma etiqueta desta gancheira foi gravada.</source>
        <translation>Reading of Hook Trolley %1 cancelled! Label %2 is no longer in stock and no label of this hook trolley was recorded.</translation>
    </message>
    <message>
        <source>Não é permitido gravar o SIF </source>
        <translation>SIF not allowed: </translation>
    </message>
    <message>
        <source>O lote de Matéria-Prima </source>
        <translation>The Raw Material lot </translation>
    </message>
    <message>
        <source>, da Ordem de Produção </source>
        <translation>, of Production Order </translation>
    </message>
    <message>
        <source> pertence ao SIF </source>
        <translation> belongs to SIF </translation>
    </message>
    <message>
        <source>Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste Pallet! Verifique!</source>
        <translation>Operation not allowed! This product was blocked by the Production Block process in this Pallet! Check!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!</source>
        <translation>This Product is not registered as Raw Material in any of the Active POs! Check!</translation>
    </message>
    <message>
        <source>Aguardando Pesagem</source>
        <translation>Waiting for Weighing</translation>
    </message>
</context>
</TS>
