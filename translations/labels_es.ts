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
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <source>Porta Impressão</source>
        <translation>Puerto Impresión</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirma el Puerto de Impresión</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡El puerto de impresión no fue seleccionado!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>Selecionar Pacotes GRF</source>
        <translation>Seleccionar Paquetes GRF</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Utilizados</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Código Paquete</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Descripción Paquete</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>Archivo GRF</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡El puerto de impresión no fue seleccionado!</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un paquete con archivo!</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Seleccionar Archivos</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un archivo!</translation>
    </message>
    <message>
        <source>Porta inválida! (%1)</source>
        <translation>¡Puerto no válido! (%1)</translation>
    </message>
    <message>
        <source>FALHA: Operação cancelada. Arquivo %1</source>
        <translation>FALLA: Operación cancelada. Archivo %1</translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation>FALLA: Acceso Denegado. Archivo %1</translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>ÉXITO: ¡Archivo %1 OK!</translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation>¡Enviado con éxito!</translation>
    </message>
    <message>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FALLA: %1. Archivo %2</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>¡Procedimiento de envío concluido con fallas, verifique e intente nuevamente!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído!</source>
        <translation>¡Procedimiento de envío concluido!</translation>
    </message>
</context>
</TS>
