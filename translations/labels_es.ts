<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemQuarteioImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
</context>
<context>
    <name>ArquivoIni</name>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Valor inválido para %1: quebras de linha e outros caracteres de controle não são aceitos.</source>
        <translation>Valor no válido para %1: no se aceptan saltos de línea ni otros caracteres de control.</translation>
    </message>
</context>
<context>
    <name>TF_Impressao2Via</name>
    <message>
        <source>Impressão Segunda Via </source>
        <translation>Impresión Segunda Vía </translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la Etiqueta</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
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
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Fecha de Producción</translation>
    </message>
    <message>
        <source>Número de Série</source>
        <translation>Número de Serie</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou já expedida!</source>
        <translation>¡Número de Etiqueta inexistente o ya expedida!</translation>
    </message>
    <message>
        <source>Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>Si la etiqueta fue expedida, utilice la reimpresión.</translation>
    </message>
    <message>
        <source>Motivo Impressão 2ª Via não Localizado!</source>
        <translation>¡Motivo Impresión 2ª Vía no Localizado!</translation>
    </message>
    <message>
        <source>É obrigatório informar o motivo da 2ª Via da Etiqueta!</source>
        <translation>¡Es obligatorio informar el motivo de la 2ª Vía de la Etiqueta!</translation>
    </message>
</context>
</TS>
