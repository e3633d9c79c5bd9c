<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>O Produto %1 não pertence à Família %2</source>
        <translation>El Producto %1 no pertenece a la Familia %2</translation>
    </message>
    <message>
        <source>Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!</source>
        <translation>¡Fecha de faena leída (%1) diferente de la Materia Prima informada en la OP!</translation>
    </message>
    <message>
        <source>É Necessário abrir a pesagem! </source>
        <translation>¡Es necesario abrir el pesaje! </translation>
    </message>
    <message>
        <source>Operação não Permitida! Ordem de Produção já conclúida! </source>
        <translation>¡Operación no permitida! ¡Orden de Producción ya concluida! </translation>
    </message>
    <message>
        <source>Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! </source>
        <translation>¡Operación no permitida! ¡Lea la etiqueta antes de realizar el pesaje! </translation>
    </message>
    <message>
        <source>É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!</source>
        <translation>¡Es necesario informar el código de barras de trazabilidad para la forma de entrada Lector/Balanza!</translation>
    </message>
    <message>
        <source>É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com produto composto!</source>
        <translation>¡Es necesario informar la forma de entrada Lector/Balanza para leer una etiqueta de terceros con producto compuesto!</translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <source>Informe a &quot;Forma de Entrada&quot; para continuar !</source>
        <translation>¡Informe la &quot;Forma de Entrada&quot; para continuar!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Quantidade de peças esgotada! </source>
        <translation>¡Operación no permitida! ¡Cantidad de piezas agotada! </translation>
    </message>
    <message>
        <source>É necessário informar o Lote!!!</source>
        <translation>¡¡¡Es necesario informar el Lote!!!</translation>
    </message>
    <message>
        <source>Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!</source>
        <translation>Lote inexistente o no permitido para el usuario o la Especie de Ganado. ¡¡¡Verifique el Registro de Lotes!!!</translation>
    </message>
    <message>
        <source>Peso Inválido !!! %1 acima do peso máximo %2</source>
        <translation>¡¡¡Peso no válido!!! %1 por encima del peso máximo %2</translation>
    </message>
    <message>
        <source>Peso Inválido !!! %1 abaixo do peso mínimo %2</source>
        <translation>¡¡¡Peso no válido!!! %1 por debajo del peso mínimo %2</translation>
    </message>
    <message>
        <source>Peso Inválido !!! O peso de cada peça deve ser maior que zero.</source>
        <translation>¡¡¡Peso no válido!!! El peso de cada pieza debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Este peso já foi registrado! Aguarde uma nova pesagem.</source>
        <translation>¡Este peso ya fue registrado! Espere un nuevo pesaje.</translation>
    </message>
    <message>
        <source>Produto %1 não cadastrado!</source>
        <translation>¡Producto %1 no registrado!</translation>
    </message>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problemas al confirmar el proceso. ¡Proceso cancelado!</translation>
    </message>
    <message>
        <source>Peso Confirmado!</source>
        <translation>¡Peso Confirmado!</translation>
    </message>
    <message>
        <source>Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens cadastradas, embalagem individual e coletiva!</source>
        <translation>¡El valor de la tara del producto no puede ser menor que cero! ¡Verifique en el registro del producto los embalajes registrados, embalaje individual y colectivo!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>¡El valor de la tara de la carretilla no puede ser menor que cero!</translation>
    </message>
    <message>
        <source> não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> no pertenece a la familia del Trasero! ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source> não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> no pertenece a la familia del Delantero! ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source> não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> no pertenece a la familia de la PA! ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source>O produto %1 - %2</source>
        <translation>El producto %1 - %2</translation>
    </message>
    <message>
        <source>Produto não permitido porque não pertence à Família %1!</source>
        <translation>¡Producto no permitido porque no pertenece a la Familia %1!</translation>
    </message>
    <message>
        <source>Esta etiqueta ja foi expedida no sistema!!</source>
        <translation>¡¡Esta etiqueta ya fue despachada en el sistema!!</translation>
    </message>
    <message>
        <source>Está iniciado a leitura de Etiquetas da Rastreabilidade!</source>
        <translation>¡La lectura de etiquetas de trazabilidad está en curso!</translation>
    </message>
    <message>
        <source>Termine esse processo para poder alterar a gancheira!</source>
        <translation>¡Termine ese proceso para poder cambiar el gancho!</translation>
    </message>
    <message>
        <source>A pesagem FOI registrada: não pese esta peça novamente.</source>
        <translation>El pesaje FUE registrado: no pese esta pieza de nuevo.</translation>
    </message>
    <message>
        <source>A pesagem NÃO foi registrada: faça a pesagem novamente.</source>
        <translation>El pesaje NO fue registrado: realice el pesaje de nuevo.</translation>
    </message>
    <message>
        <source>Não foi possível saber se a pesagem foi registrada: quando a conexão voltar, confira a grade antes de pesar novamente.</source>
        <translation>No fue posible saber si el pesaje fue registrado: cuando vuelva la conexión, verifique la grilla antes de pesar de nuevo.</translation>
    </message>
    <message>
        <source>Pesagem registrada.</source>
        <translation>Pesaje registrado.</translation>
    </message>
    <message>
        <source>Pesagens registradas.</source>
        <translation>Pesajes registrados.</translation>
    </message>
</context>
</TS>
