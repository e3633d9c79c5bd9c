<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>CaixaMensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Planilha</name>
    <message>
        <source>Não foi possível criar a planilha %1.</source>
        <translation>Could not create the spreadsheet %1.</translation>
    </message>
    <message>
        <source>Erro ao gravar a planilha %1: %2</source>
        <translation>Error writing the spreadsheet %1: %2</translation>
    </message>
    <message>
        <source>A lista de colunas não é um vetor JSON.</source>
        <translation>The column list is not a JSON array.</translation>
    </message>
    <message>
        <source>O item %1 da lista de colunas não tem a chave &quot;%2&quot;.</source>
        <translation>Item %1 of the column list has no key &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>Relatorio</name>
    <message>
        <source>Campo %1 não encontrado no relatório.</source>
        <translation>Field %1 not found in the report.</translation>
    </message>
    <message>
        <source>O relatório não foi gerado.</source>
        <translation>The report has not been generated.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o relatório.</source>
        <translation>Could not print the report.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaImpressao</name>
    <message>
        <source>Resumo de Pesagem para Desossa</source>
        <translation>Deboning Weighing Summary</translation>
    </message>
    <message>
        <source>Tipo de Impressão do Relatório</source>
        <translation>Report Type</translation>
    </message>
    <message>
        <source>&amp;Analítico</source>
        <translation>&amp;Detailed</translation>
    </message>
    <message>
        <source>&amp;Sintético (Resumo)</source>
        <translation>&amp;Summary</translation>
    </message>
    <message>
        <source>Fazer Quebra Pela Qualidade da Carcaça</source>
        <translation>Break by Carcass Quality</translation>
    </message>
    <message>
        <source>Não há nada a ser impresso!!!</source>
        <translation>There is nothing to print!!!</translation>
    </message>
    <message>
        <source>Resumo de Pesagem para Desossa - Analítico</source>
        <translation>Deboning Weighing Summary - Detailed</translation>
    </message>
    <message>
        <source>Resumo de Pesagem para Desossa - Sintético</source>
        <translation>Deboning Weighing Summary - Summary</translation>
    </message>
    <message>
        <source>Ordem de Produção:</source>
        <translation>Production Order:</translation>
    </message>
    <message>
        <source>Procedência:</source>
        <translation>Origin:</translation>
    </message>
    <message>
        <source>Total Estimado:</source>
        <translation>Estimated Total:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Plate:</translation>
    </message>
    <message>
        <source>N. Certificado:</source>
        <translation>Certificate No.:</translation>
    </message>
    <message>
        <source>Espécie / Produto</source>
        <translation>Species / Product</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilograms</translation>
    </message>
    <message>
        <source>Espécie:</source>
        <translation>Species:</translation>
    </message>
    <message>
        <source>Total da Espécie: </source>
        <translation>Species Total: </translation>
    </message>
    <message>
        <source>Total do Produto: </source>
        <translation>Product Total: </translation>
    </message>
    <message>
        <source>Tara Média</source>
        <translation>Mean Tare</translation>
    </message>
    <message>
        <source>Qualidade:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Grand Total</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form5</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>O Arquivo informado já existe. </source>
        <translation>The file given already exists. </translation>
    </message>
    <message>
        <source>Deseja sobrescrever o arquivo existente?</source>
        <translation>Do you want to overwrite the existing file?</translation>
    </message>
    <message>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>Error Generating File! Please check that Office or OpenOffice is installed.</translation>
    </message>
    <message>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Process Completed ::.</translation>
    </message>
    <message>
        <source>Exportação concluída! </source>
        <translation>Export completed! </translation>
    </message>
    <message>
        <source>Deseja visualizar a planilha?</source>
        <translation>Do you want to view the spreadsheet?</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>Show the report on screen</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation>S&amp;end</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Send E-mail</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Relatório exportado com sucesso</source>
        <translation>Report exported successfully</translation>
    </message>
    <message>
        <source>Erro ao Gerar Arquivo!</source>
        <translation>Error Generating File!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.</source>
        <translation>Could not start Microsoft Excel or OpenOffice.</translation>
    </message>
    <message>
        <source>Verifique se algum destes softwares estão instalado!</source>
        <translation>Check that one of these programs is installed!</translation>
    </message>
</context>
<context>
    <name>TF_RelatorioExportar</name>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Escolher o arquivo</source>
        <translation>Choose the file</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Planilha (*.xlsx)</source>
        <translation>Spreadsheet (*.xlsx)</translation>
    </message>
    <message>
        <source>Todos os arquivos (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No path was given to save the file. Please check!</translation>
    </message>
</context>
<context>
    <name>VisualizadorRelatorio</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
</TS>
