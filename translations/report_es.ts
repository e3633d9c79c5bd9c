<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>CaixaMensagem</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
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
        <translation>No fue posible crear la planilla %1.</translation>
    </message>
    <message>
        <source>Erro ao gravar a planilha %1: %2</source>
        <translation>Error al grabar la planilla %1: %2</translation>
    </message>
    <message>
        <source>A lista de colunas não é um vetor JSON.</source>
        <translation>La lista de columnas no es un vector JSON.</translation>
    </message>
    <message>
        <source>O item %1 da lista de colunas não tem a chave &quot;%2&quot;.</source>
        <translation>El ítem %1 de la lista de columnas no tiene la clave &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>Relatorio</name>
    <message>
        <source>Campo %1 não encontrado no relatório.</source>
        <translation>Campo %1 no encontrado en el informe.</translation>
    </message>
    <message>
        <source>O relatório não foi gerado.</source>
        <translation>El informe no fue generado.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o relatório.</source>
        <translation>No fue posible imprimir el informe.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaImpressao</name>
    <message>
        <source>Resumo de Pesagem para Desossa</source>
        <translation>Resumen de Pesaje para Desosado</translation>
    </message>
    <message>
        <source>Tipo de Impressão do Relatório</source>
        <translation>Tipo de Impresión del Informe</translation>
    </message>
    <message>
        <source>&amp;Analítico</source>
        <translation>&amp;Analítico</translation>
    </message>
    <message>
        <source>&amp;Sintético (Resumo)</source>
        <translation>&amp;Sintético (Resumen)</translation>
    </message>
    <message>
        <source>Fazer Quebra Pela Qualidade da Carcaça</source>
        <translation>Agrupar por la Calidad de la Canal</translation>
    </message>
    <message>
        <source>Não há nada a ser impresso!!!</source>
        <translation>¡¡¡No hay nada para imprimir!!!</translation>
    </message>
    <message>
        <source>Resumo de Pesagem para Desossa - Analítico</source>
        <translation>Resumen de Pesaje para Desosado - Analítico</translation>
    </message>
    <message>
        <source>Resumo de Pesagem para Desossa - Sintético</source>
        <translation>Resumen de Pesaje para Desosado - Sintético</translation>
    </message>
    <message>
        <source>Ordem de Produção:</source>
        <translation>Orden de Producción:</translation>
    </message>
    <message>
        <source>Procedência:</source>
        <translation>Procedencia:</translation>
    </message>
    <message>
        <source>Total Estimado:</source>
        <translation>Total Estimado:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Placa:</source>
        <translation>Placa:</translation>
    </message>
    <message>
        <source>N. Certificado:</source>
        <translation>N. Certificado:</translation>
    </message>
    <message>
        <source>Espécie / Produto</source>
        <translation>Especie / Producto</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Espécie:</source>
        <translation>Especie:</translation>
    </message>
    <message>
        <source>Total da Espécie: </source>
        <translation>Total de la Especie: </translation>
    </message>
    <message>
        <source>Total do Produto: </source>
        <translation>Total del Producto: </translation>
    </message>
    <message>
        <source>Tara Média</source>
        <translation>Tara Media</translation>
    </message>
    <message>
        <source>Qualidade:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Total Geral</source>
        <translation>Total General</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de la Página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a página ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form5</name>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>O Arquivo informado já existe. </source>
        <translation>El Archivo informado ya existe. </translation>
    </message>
    <message>
        <source>Deseja sobrescrever o arquivo existente?</source>
        <translation>¿Desea sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>¡Error al Generar Archivo! Por favor verifique si está instalado el programa: Office u OpenOffice.</translation>
    </message>
    <message>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Proceso Concluido ::.</translation>
    </message>
    <message>
        <source>Exportação concluída! </source>
        <translation>¡Exportación concluida! </translation>
    </message>
    <message>
        <source>Deseja visualizar a planilha?</source>
        <translation>¿Desea ver la planilla?</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>Mostrar el informe en pantalla</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation>&amp;Envía</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Enviar E-mail</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Relatório exportado com sucesso</source>
        <translation>Informe exportado con éxito</translation>
    </message>
    <message>
        <source>Erro ao Gerar Arquivo!</source>
        <translation>¡Error al Generar Archivo!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.</source>
        <translation>No fue posible iniciar Microsoft Excel u OpenOffice.</translation>
    </message>
    <message>
        <source>Verifique se algum destes softwares estão instalado!</source>
        <translation>¡Verifique si alguno de estos programas está instalado!</translation>
    </message>
</context>
<context>
    <name>TF_RelatorioExportar</name>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Caminho</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Escolher o arquivo</source>
        <translation>Elegir el archivo</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Planilha (*.xlsx)</source>
        <translation>Planilla (*.xlsx)</translation>
    </message>
    <message>
        <source>Todos os arquivos (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No se informó la ruta para guardar el archivo. ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>VisualizadorRelatorio</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
</TS>
