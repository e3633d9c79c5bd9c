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
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <source>Porta Impressão</source>
        <translation>Printing Port</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirm the printing port</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printing port was not selected!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>Selecionar Pacotes GRF</source>
        <translation>Select GRF Packages</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the printer</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts in Use</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Package Code</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Package Description</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>GRF File</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printing port was not selected!</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>At least one package with files must be selected!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the printer</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>At least one file must be selected!</translation>
    </message>
    <message>
        <source>Porta inválida! (%1)</source>
        <translation>Invalid port! (%1)</translation>
    </message>
    <message>
        <source>FALHA: Operação cancelada. Arquivo %1</source>
        <translation>FAILURE: Operation aborted. File %1</translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation>FAILURE: Access Denied. File %1</translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>SUCCESS: File %1 OK!</translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation>Sent successfully!</translation>
    </message>
    <message>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FAILURE: %1. File %2</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>Sending finished with failures, check and try again!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído!</source>
        <translation>Sending finished!</translation>
    </message>
</context>
</TS>
