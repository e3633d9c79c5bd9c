<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>O Produto %1 não pertence à Família %2</source>
        <translation>Product %1 does not belong to Family %2</translation>
    </message>
    <message>
        <source>Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!</source>
        <translation>Slaughter date read (%1) differs from the Raw Material given in the PO!</translation>
    </message>
    <message>
        <source>É Necessário abrir a pesagem! </source>
        <translation>The weighing must be opened! </translation>
    </message>
    <message>
        <source>Operação não Permitida! Ordem de Produção já conclúida! </source>
        <translation>Operation not allowed! Production Order already completed! </translation>
    </message>
    <message>
        <source>Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! </source>
        <translation>Operation not allowed! Read the label before weighing! </translation>
    </message>
    <message>
        <source>É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!</source>
        <translation>The traceability barcode must be given for the Reader/Scale form of entry!</translation>
    </message>
    <message>
        <source>É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com produto composto!</source>
        <translation>The Reader/Scale form of entry is required to read a third-party label with a composite product!</translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>The product must be given!</translation>
    </message>
    <message>
        <source>Informe a &quot;Forma de Entrada&quot; para continuar !</source>
        <translation>Choose the &quot;Form of Entry&quot; to continue!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Quantidade de peças esgotada! </source>
        <translation>Operation not allowed! No pieces left! </translation>
    </message>
    <message>
        <source>É necessário informar o Lote!!!</source>
        <translation>The Lot must be given!!!</translation>
    </message>
    <message>
        <source>Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!</source>
        <translation>Lot does not exist or is not allowed for the user or Livestock Species. Check the Lot register!!!</translation>
    </message>
    <message>
        <source>Peso Inválido !!! %1 acima do peso máximo %2</source>
        <translation>Invalid weight!!! %1 above the maximum weight %2</translation>
    </message>
    <message>
        <source>Peso Inválido !!! %1 abaixo do peso mínimo %2</source>
        <translation>Invalid weight!!! %1 below the minimum weight %2</translation>
    </message>
    <message>
        <source>Peso Inválido !!! O peso de cada peça deve ser maior que zero.</source>
        <translation>Invalid weight!!! Each piece must weigh more than zero.</translation>
    </message>
    <message>
        <source>Este peso já foi registrado! Aguarde uma nova pesagem.</source>
        <translation>This weight has already been registered! Wait for a new weighing.</translation>
    </message>
    <message>
        <source>Produto %1 não cadastrado!</source>
        <translation>Product %1 is not registered!</translation>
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
        <source>Peso Confirmado!</source>
        <translation>Weight Confirmed!</translation>
    </message>
    <message>
        <source>Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens cadastradas, embalagem individual e coletiva!</source>
        <translation>The product's tare cannot be less than zero! Check the packaging registered for the product, individual and collective!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>The trolley tare cannot be less than zero!</translation>
    </message>
    <message>
        <source> não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> does not belong to the Hindquarter family! Check the Yield Parameters!!</translation>
    </message>
    <message>
        <source> não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> does not belong to the Forequarter family! Check the Yield Parameters!!</translation>
    </message>
    <message>
        <source> não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> does not belong to the Flank (PA) family! Check the Yield Parameters!!</translation>
    </message>
    <message>
        <source>O produto %1 - %2</source>
        <translation>Product %1 - %2</translation>
    </message>
    <message>
        <source>Produto não permitido porque não pertence à Família %1!</source>
        <translation>Product not allowed because it does not belong to Family %1!</translation>
    </message>
    <message>
        <source>Esta etiqueta ja foi expedida no sistema!!</source>
        <translation>This label has already been shipped in the system!!</translation>
    </message>
    <message>
        <source>Está iniciado a leitura de Etiquetas da Rastreabilidade!</source>
        <translation>Reading of traceability labels is in progress!</translation>
    </message>
    <message>
        <source>Termine esse processo para poder alterar a gancheira!</source>
        <translation>Finish that process before changing the hook trolley!</translation>
    </message>
    <message>
        <source>A pesagem FOI registrada: não pese esta peça novamente.</source>
        <translation>The weighing WAS registered: do not weigh this piece again.</translation>
    </message>
    <message>
        <source>A pesagem NÃO foi registrada: faça a pesagem novamente.</source>
        <translation>The weighing was NOT registered: weigh again.</translation>
    </message>
    <message>
        <source>Não foi possível saber se a pesagem foi registrada: quando a conexão voltar, confira a grade antes de pesar novamente.</source>
        <translation>It could not be told whether the weighing was registered: once the connection is back, check the grid before weighing again.</translation>
    </message>
    <message>
        <source>Pesagem registrada.</source>
        <translation>Weighing registered.</translation>
    </message>
    <message>
        <source>Pesagens registradas.</source>
        <translation>Weighings registered.</translation>
    </message>
</context>
</TS>
