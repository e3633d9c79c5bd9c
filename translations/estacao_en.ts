<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TCF_PesagemDesossaDetalhe</name>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Grading</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Etiqueta Reprocesso</source>
        <translation>Rework Label</translation>
    </message>
    <message>
        <source>Etiqueta Rastreabilidade</source>
        <translation>Traceability Label</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>Scanne&amp;r</translation>
    </message>
    <message>
        <source>&amp;Impressora</source>
        <translation>&amp;Printer</translation>
    </message>
    <message>
        <source>&amp;Retornar Matéria-Prima</source>
        <translation>Re&amp;turn Raw Material</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Load GRF</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Forma Entrada</source>
        <translation>Entry Mode</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Leitor e Balança</source>
        <translation>Scanner and Scale</translation>
    </message>
    <message>
        <source>Lote&lt;Ctrl+F2&gt;</source>
        <translation>Lot&lt;Ctrl+F2&gt;</translation>
    </message>
    <message>
        <source>Produto &lt;Ctrl+F3&gt;</source>
        <translation>Product &lt;Ctrl+F3&gt;</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Storage Location</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Balança ligada</source>
        <translation>Scale on</translation>
    </message>
    <message>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Automatic Weighing</translation>
    </message>
    <message>
        <source>Pesagem Manual</source>
        <translation>Manual Weighing</translation>
    </message>
    <message>
        <source>Aguardando Pesagem ...</source>
        <translation>Waiting for Weight ...</translation>
    </message>
    <message>
        <source>Peso Confirmado!</source>
        <translation>Weight Confirmed!</translation>
    </message>
    <message>
        <source>Balança desconectada!</source>
        <translation>Scale disconnected!</translation>
    </message>
    <message>
        <source>Reconectando...</source>
        <translation>Reconnecting...</translation>
    </message>
    <message>
        <source>F5 - Confirma</source>
        <translation>F5 - Confirm</translation>
    </message>
    <message>
        <source>Tara Carretilha</source>
        <translation>Trolley Tare</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook Trolley</translation>
    </message>
    <message>
        <source>Tara Gancheira</source>
        <translation>Hook Trolley Tare</translation>
    </message>
    <message>
        <source>Balancim</source>
        <translation>Swing Bar</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Varas</source>
        <translation>Rods</translation>
    </message>
    <message>
        <source>Recipiente (KG)</source>
        <translation>Container (KG)</translation>
    </message>
    <message>
        <source>Vara (KG)</source>
        <translation>Rod (KG)</translation>
    </message>
    <message>
        <source>Total Tara (KG)</source>
        <translation>Total Tare (KG)</translation>
    </message>
    <message>
        <source>F2-Produto</source>
        <translation>F2-Product</translation>
    </message>
    <message>
        <source>F3-&amp;Espécie</source>
        <translation>F3-&amp;Species</translation>
    </message>
    <message>
        <source>F4-&amp;Tipif.</source>
        <translation>F4-&amp;Grade</translation>
    </message>
    <message>
        <source>F6-&amp;Qual.</source>
        <translation>F6-&amp;Qual.</translation>
    </message>
    <message>
        <source>F7-Peso</source>
        <translation>F7-Weight</translation>
    </message>
    <message>
        <source>F8-&amp;Gancheira</source>
        <translation>F8-&amp;Hook</translation>
    </message>
    <message>
        <source>F9-Tara</source>
        <translation>F9-Tare</translation>
    </message>
    <message>
        <source>Alt+F10-Etiq.</source>
        <translation>Alt+F10-Label</translation>
    </message>
    <message>
        <source>F10-&amp;Ultima</source>
        <translation>F10-Last</translation>
    </message>
    <message>
        <source>F11-Lote</source>
        <translation>F11-Lot</translation>
    </message>
    <message>
        <source>Alt+F12-Parar</source>
        <translation>Alt+F12-Stop</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Registrado</source>
        <translation>Recorded</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>.. Aguarde executando validações</source>
        <translation>.. Please wait, running checks</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Terminal: </source>
        <translation>Terminal: </translation>
    </message>
    <message>
        <source>. É necessário configurar a porta da Balança em Parâmetros de Produção!!</source>
        <translation>. The Scale port must be set in Production Parameters!!</translation>
    </message>
    <message>
        <source>. É necessário configurar o IP da Balança em Parâmetros de Produção!!</source>
        <translation>. The Scale IP must be set in Production Parameters!!</translation>
    </message>
    <message>
        <source>. É necessário configurar a porta do Leitor em Parâmetros de Produção!!</source>
        <translation>. The Scanner port must be set in Production Parameters!!</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir</source>
        <translation>F1-&amp;Open</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar</source>
        <translation>F1-E&amp;nd</translation>
    </message>
    <message>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>The weighing cannot be opened! Raw material lot already closed! </translation>
    </message>
    <message>
        <source>Esta Ordem de Produção não pode ser pesada nesta estação!</source>
        <translation>This Production Order cannot be weighed at this station!</translation>
    </message>
    <message>
        <source>Esta Ordem de Produção não está na lista da Entrada Produção e não pode ser pesada!</source>
        <translation>This Production Order is not in the Production Entry list and cannot be weighed!</translation>
    </message>
    <message>
        <source>Detalhes Entrada Produção</source>
        <translation>Production Entry Details</translation>
    </message>
    <message>
        <source>A tara da Carretilha foi fixada nos parâmetros com o valor atual!</source>
        <translation>The Trolley tare is fixed in the parameters at its current value!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!</source>
        <translation>The Hook Trolley tare is fixed in the parameters at its current value for the product entered!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual!</source>
        <translation>The Hook Trolley tare is fixed in the parameters at its current value!</translation>
    </message>
    <message>
        <source>É Necessário informar o produto!</source>
        <translation>The product must be entered!</translation>
    </message>
    <message>
        <source>Produto não possui tara balancim cadastrada!</source>
        <translation>The product has no swing bar tare registered!</translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>The hook trolley tare cannot be less than zero!</translation>
    </message>
    <message>
        <source> não está cadastrado como Matéria-Prima na OP </source>
        <translation> is not registered as Raw Material in PO </translation>
    </message>
    <message>
        <source> ou não é o produto selecionado na Ordem de Produção!</source>
        <translation> or is not the product selected in the Production Order!</translation>
    </message>
    <message>
        <source>! Verifique!</source>
        <translation>! Please check!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família </source>
        <translation>This Lot does not belong to Family </translation>
    </message>
    <message>
        <source>A pesagem passou para a Ordem de Produção &quot;%1&quot;, que recebe o produto %2 como Matéria-Prima!</source>
        <translation>The weighing moved to Production Order &quot;%1&quot;, which takes product %2 as Raw Material!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima na OP </source>
        <translation>This Product is not registered as Raw Material in PO </translation>
    </message>
    <message>
        <source>Este Produto não pertence à Família </source>
        <translation>This Product does not belong to Family </translation>
    </message>
    <message>
        <source>Lote &quot;%1&quot; inválido! Informe o número do lote (somente números).</source>
        <translation>Invalid lot &quot;%1&quot;! Enter the lot number (digits only).</translation>
    </message>
    <message>
        <source>Lote %1 não cadastrado!</source>
        <translation>Lot %1 not registered!</translation>
    </message>
    <message>
        <source>Não existe faixa cadastrada para a espécie selecionada! Cadastre antes de dar continuidade ao processo!</source>
        <translation>No range is registered for the selected species! Register one before going on with the process!</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>Product </translation>
    </message>
    <message>
        <source>Produto &quot;%1&quot; inválido! Informe o código do produto (somente números).</source>
        <translation>Invalid product &quot;%1&quot;! Enter the product code (digits only).</translation>
    </message>
</context>
</TS>
