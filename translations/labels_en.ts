<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemQuarteioImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
</context>
<context>
    <name>ArquivoIni</name>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>Valor inválido para %1: quebras de linha e outros caracteres de controle não são aceitos.</source>
        <translation>Invalid value for %1: line breaks and other control characters are not accepted.</translation>
    </message>
</context>
<context>
    <name>TF_Impressao2Via</name>
    <message>
        <source>Impressão Segunda Via </source>
        <translation>Second Copy Printing </translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Número de Série</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou já expedida!</source>
        <translation>Label number does not exist or has already been shipped!</translation>
    </message>
    <message>
        <source>Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>If the label has been shipped, use the reprint.</translation>
    </message>
    <message>
        <source>Motivo Impressão 2ª Via não Localizado!</source>
        <translation>Second copy reason not found!</translation>
    </message>
    <message>
        <source>É obrigatório informar o motivo da 2ª Via da Etiqueta!</source>
        <translation>The reason for the label's second copy is required!</translation>
    </message>
</context>
</TS>
