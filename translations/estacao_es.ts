<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TCF_PesagemDesossaDetalhe</name>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Etiqueta Reprocesso</source>
        <translation>Etiqueta Reproceso</translation>
    </message>
    <message>
        <source>Etiqueta Rastreabilidade</source>
        <translation>Etiqueta Trazabilidad</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Lector</translation>
    </message>
    <message>
        <source>&amp;Impressora</source>
        <translation>&amp;Impresora</translation>
    </message>
    <message>
        <source>&amp;Retornar Matéria-Prima</source>
        <translation>&amp;Devolver Materia Prima</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Cargar GRF</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden Producción</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Forma Entrada</source>
        <translation>Forma Entrada</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Leitor e Balança</source>
        <translation>Lector y Balanza</translation>
    </message>
    <message>
        <source>Lote&lt;Ctrl+F2&gt;</source>
        <translation>Lote&lt;Ctrl+F2&gt;</translation>
    </message>
    <message>
        <source>Produto &lt;Ctrl+F3&gt;</source>
        <translation>Producto &lt;Ctrl+F3&gt;</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Balança ligada</source>
        <translation>Balanza encendida</translation>
    </message>
    <message>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Pesaje Automático</translation>
    </message>
    <message>
        <source>Pesagem Manual</source>
        <translation>Pesaje Manual</translation>
    </message>
    <message>
        <source>Aguardando Pesagem ...</source>
        <translation>Esperando Pesaje ...</translation>
    </message>
    <message>
        <source>Peso Confirmado!</source>
        <translation>¡Peso Confirmado!</translation>
    </message>
    <message>
        <source>Balança desconectada!</source>
        <translation>¡Balanza desconectada!</translation>
    </message>
    <message>
        <source>Reconectando...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>F5 - Confirma</source>
        <translation>F5 - Confirma</translation>
    </message>
    <message>
        <source>Tara Carretilha</source>
        <translation>Tara Carretilla</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Tara Gancheira</source>
        <translation>Tara Gancho</translation>
    </message>
    <message>
        <source>Balancim</source>
        <translation>Balancín</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Recipiente</translation>
    </message>
    <message>
        <source>Varas</source>
        <translation>Varas</translation>
    </message>
    <message>
        <source>Recipiente (KG)</source>
        <translation>Recipiente (KG)</translation>
    </message>
    <message>
        <source>Vara (KG)</source>
        <translation>Vara (KG)</translation>
    </message>
    <message>
        <source>Total Tara (KG)</source>
        <translation>Total Tara (KG)</translation>
    </message>
    <message>
        <source>F2-Produto</source>
        <translation>F2-P&amp;roducto</translation>
    </message>
    <message>
        <source>F3-&amp;Espécie</source>
        <translation>F3-&amp;Especie</translation>
    </message>
    <message>
        <source>F4-&amp;Tipif.</source>
        <translation>F4-&amp;Tipif.</translation>
    </message>
    <message>
        <source>F6-&amp;Qual.</source>
        <translation>F6-Cal.</translation>
    </message>
    <message>
        <source>F7-Peso</source>
        <translation>F7-Peso</translation>
    </message>
    <message>
        <source>F8-&amp;Gancheira</source>
        <translation>F8-&amp;Gancho</translation>
    </message>
    <message>
        <source>F9-Tara</source>
        <translation>F9-Tara</translation>
    </message>
    <message>
        <source>Alt+F10-Etiq.</source>
        <translation>Alt+F10-Etiq.</translation>
    </message>
    <message>
        <source>F10-&amp;Ultima</source>
        <translation>F10-Última</translation>
    </message>
    <message>
        <source>F11-Lote</source>
        <translation>F11-Lote</translation>
    </message>
    <message>
        <source>Alt+F12-Parar</source>
        <translation>Alt+F12-Parar</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Registrado</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>.. Aguarde executando validações</source>
        <translation>.. Espere, ejecutando validaciones</translation>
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
        <translation>. ¡¡Es necesario configurar el puerto de la Balanza en Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>. É necessário configurar o IP da Balança em Parâmetros de Produção!!</source>
        <translation>. ¡¡Es necesario configurar la IP de la Balanza en Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>. É necessário configurar a porta do Leitor em Parâmetros de Produção!!</source>
        <translation>. ¡¡Es necesario configurar el puerto del Lector en Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir</source>
        <translation>F1-&amp;Abrir</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar</source>
        <translation>F1-Fi&amp;nalizar</translation>
    </message>
    <message>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>¡No es posible abrir el Pesaje! ¡Lote de Materia Prima ya cerrado! </translation>
    </message>
    <message>
        <source>Esta Ordem de Produção não pode ser pesada nesta estação!</source>
        <translation>¡Esta Orden de Producción no puede pesarse en esta estación!</translation>
    </message>
    <message>
        <source>Esta Ordem de Produção não está na lista da Entrada Produção e não pode ser pesada!</source>
        <translation>¡Esta Orden de Producción no está en la lista de Entrada Producción y no puede pesarse!</translation>
    </message>
    <message>
        <source>Detalhes Entrada Produção</source>
        <translation>Detalles Entrada Producción</translation>
    </message>
    <message>
        <source>A tara da Carretilha foi fixada nos parâmetros com o valor atual!</source>
        <translation>¡La tara de la Carretilla fue fijada en los parámetros con el valor actual!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!</source>
        <translation>¡La tara del Gancho fue fijada en los parámetros con el valor actual de acuerdo con el producto informado!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual!</source>
        <translation>¡La tara del Gancho fue fijada en los parámetros con el valor actual!</translation>
    </message>
    <message>
        <source>É Necessário informar o produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <source>Produto não possui tara balancim cadastrada!</source>
        <translation>¡El producto no tiene tara de balancín registrada!</translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>¡El valor de la tara del gancho no puede ser menor que cero!</translation>
    </message>
    <message>
        <source> não está cadastrado como Matéria-Prima na OP </source>
        <translation> no está registrado como Materia Prima en la OP </translation>
    </message>
    <message>
        <source> ou não é o produto selecionado na Ordem de Produção!</source>
        <translation> o no es el producto seleccionado en la Orden de Producción!</translation>
    </message>
    <message>
        <source>! Verifique!</source>
        <translation>! ¡Verifique!</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família </source>
        <translation>Este Lote no pertenece a la Familia </translation>
    </message>
    <message>
        <source>A pesagem passou para a Ordem de Produção &quot;%1&quot;, que recebe o produto %2 como Matéria-Prima!</source>
        <translation>¡La pesada pasó a la Orden de Producción &quot;%1&quot;, que recibe el producto %2 como Materia Prima!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima na OP </source>
        <translation>Este Producto no está registrado como Materia Prima en la OP </translation>
    </message>
    <message>
        <source>Este Produto não pertence à Família </source>
        <translation>Este Producto no pertenece a la Familia </translation>
    </message>
    <message>
        <source>Lote &quot;%1&quot; inválido! Informe o número do lote (somente números).</source>
        <translation>¡Lote &quot;%1&quot; no válido! Informe el número del lote (solo números).</translation>
    </message>
    <message>
        <source>Lote %1 não cadastrado!</source>
        <translation>¡Lote %1 no registrado!</translation>
    </message>
    <message>
        <source>Não existe faixa cadastrada para a espécie selecionada! Cadastre antes de dar continuidade ao processo!</source>
        <translation>¡No existe un rango registrado para la especie seleccionada! ¡Regístrelo antes de continuar con el proceso!</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>El Producto </translation>
    </message>
    <message>
        <source>Produto &quot;%1&quot; inválido! Informe o código do produto (somente números).</source>
        <translation>¡Producto &quot;%1&quot; no válido! Informe el código del producto (solo números).</translation>
    </message>
</context>
</TS>
