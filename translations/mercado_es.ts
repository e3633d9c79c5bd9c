<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>A etiqueta lida não foi gerada pela pesagem de Quarteio!
Não é possível obter dados necessários para validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !
Esta etiqueta não pode ser lida nesta O.P.!</source>
        <translation>¡La etiqueta leída no fue generada por el pesaje de Cuarteo!
¡No es posible obtener los datos necesarios para validar las exigencias del destino informado en los Ítems de la Orden de Venta de esta O.P.!
¡Esta etiqueta no puede leerse en esta O.P.!</translation>
    </message>
    <message>
        <source>Operação não permitida!
Esta carcaça pertence a um lote desclassificado para o Mercado de Destino </source>
        <translation>¡Operación no permitida!
Esta canal pertenece a un lote descalificado para el Mercado de Destino </translation>
    </message>
    <message>
        <source>Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.
Acesse o cadastro de &quot;Destino Abate&quot; e informe as procedências permitidas!!!</source>
        <translation>Las procedencias del Mercado Destino informado en los Ítems de esta Orden de Producción no están configuradas.
¡¡¡Acceda al registro de &quot;Destino Faena&quot; e informe las procedencias permitidas!!!</translation>
    </message>
    <message>
        <source>O Mercado Destino &quot;</source>
        <translation>El Mercado Destino &quot;</translation>
    </message>
    <message>
        <source>&quot; - </source>
        <translation>&quot; - </translation>
    </message>
    <message>
        <source> da O.V. não permite carcaças habilitada para &quot;</source>
        <translation> de la O.V. no permite canales habilitadas para &quot;</translation>
    </message>
    <message>
        <source>&quot; da O.V. não permite a Classificação Chile &quot;</source>
        <translation>&quot; de la O.V. no permite la Clasificación Chile &quot;</translation>
    </message>
    <message>
        <source>Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba &quot;Lote Matéria-Prima&quot;.</source>
        <translation>¡Operación no permitida! Es necesario informar la Fecha de Faena de la Orden de Producción en la pestaña &quot;Lote Materia Prima&quot;.</translation>
    </message>
    <message>
        <source>A data de abate da ordem de produção (</source>
        <translation>La fecha de faena de la orden de producción (</translation>
    </message>
    <message>
        <source>) não é a mesma do abate da carcaça (</source>
        <translation>) no es la misma de la faena de la canal (</translation>
    </message>
    <message>
        <source>). </source>
        <translation>). </translation>
    </message>
    <message>
        <source>E o destino informado na Ordem de Venda exige que essas datas sejam iguais!</source>
        <translation>¡Y el destino informado en la Orden de Venta exige que esas fechas sean iguales!</translation>
    </message>
    <message>
        <source>E o destino M.I. exige que essas datas sejam iguais!</source>
        <translation>¡Y el destino M.I. exige que esas fechas sean iguales!</translation>
    </message>
    <message>
        <source>PH não informado para esta Carcaça!
Data Abate: </source>
        <translation>¡PH no informado para esta Canal!
Fecha Faena: </translation>
    </message>
    <message>
        <source>Sequência: </source>
        <translation>Secuencia: </translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada por PH!
PH Carcaça = </source>
        <translation>¡Esta canal no está clasificada por PH!
PH Canal = </translation>
    </message>
    <message>
        <source>PH Mercado Destino = </source>
        <translation>PH Mercado Destino = </translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada como &quot;EX&quot; - Exportável na Digitação de PH. 
E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>Esta canal no está clasificada como &quot;EX&quot; - Exportable en la Digitación de PH. 
¡¡Y el destino informado en la Orden de Venta exige que se verifique el PH!!</translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada como &quot;EX&quot; ou &quot;NR&quot; - Exportável ou Não Exportável na Digitação de PH. 
E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>Esta canal no está clasificada como &quot;EX&quot; o &quot;NR&quot; - Exportable o No Exportable en la Digitación de PH. 
¡¡Y el destino informado en la Orden de Venta exige que se verifique el PH!!</translation>
    </message>
    <message>
        <source>A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!</source>
        <translation>¡¡La Canal pertenece a una Cámara que NO está marcada como Madurada en la Digitación de PH!!</translation>
    </message>
    <message>
        <source>A quantidade de tempo de maturação - </source>
        <translation>El tiempo de maduración - </translation>
    </message>
    <message>
        <source> hora(s) -  é maior que o intervalo entre o fechamento e a abertura da câmara (</source>
        <translation> hora(s) -  es mayor que el intervalo entre el cierre y la apertura de la cámara (</translation>
    </message>
    <message>
        <source>) - </source>
        <translation>) - </translation>
    </message>
    <message>
        <source> hora(s) -. </source>
        <translation> hora(s) -. </translation>
    </message>
    <message>
        <source>E o destino informado na Ordem de Venda exige que seja maior ou igual.!!</source>
        <translation>¡¡Y el destino informado en la Orden de Venta exige que sea mayor o igual!!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino </source>
        <translation>¡Operación no permitida! La Canal fue Descalificada para el Mercado de Destino </translation>
    </message>
    <message>
        <source>Motivo(s) :</source>
        <translation>Motivo(s):</translation>
    </message>
    <message>
        <source>Esta carcaça possui uma cronologia(</source>
        <translation>Esta canal tiene una cronología (</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>) não válida para o Destino da Ordem de Venda que prevê Cronologia de &quot;</source>
        <translation>) no válida para el Destino de la Orden de Venta, que prevé una Cronología de &quot;</translation>
    </message>
    <message>
        <source> à </source>
        <translation> a </translation>
    </message>
    <message>
        <source>&quot;. </source>
        <translation>&quot;. </translation>
    </message>
    <message>
        <source>O destino informado na Ordem de Venda exige que a Cronologia seja válida!!</source>
        <translation>¡¡El destino informado en la Orden de Venta exige que la Cronología sea válida!!</translation>
    </message>
</context>
</TS>
