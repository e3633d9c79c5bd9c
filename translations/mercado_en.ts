<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>A etiqueta lida não foi gerada pela pesagem de Quarteio!
Não é possível obter dados necessários para validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !
Esta etiqueta não pode ser lida nesta O.P.!</source>
        <translation>The label read was not produced by a Quartering weighing!
The data needed to check the requirements of the destination given in the Sales Order Items of this P.O. cannot be obtained!
This label cannot be read in this P.O.!</translation>
    </message>
    <message>
        <source>Operação não permitida!
Esta carcaça pertence a um lote desclassificado para o Mercado de Destino </source>
        <translation>Operation not allowed!
This carcass belongs to a lot disqualified for the Destination Market </translation>
    </message>
    <message>
        <source>Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.
Acesse o cadastro de &quot;Destino Abate&quot; e informe as procedências permitidas!!!</source>
        <translation>The origins of the Destination Market given in the Items of this Production Order are not set up.
Open the &quot;Slaughter Destination&quot; register and enter the allowed origins!!!</translation>
    </message>
    <message>
        <source>O Mercado Destino &quot;</source>
        <translation>The Destination Market &quot;</translation>
    </message>
    <message>
        <source>&quot; - </source>
        <translation>&quot; - </translation>
    </message>
    <message>
        <source> da O.V. não permite carcaças habilitada para &quot;</source>
        <translation> of the S.O. does not allow carcasses qualified for &quot;</translation>
    </message>
    <message>
        <source>&quot; da O.V. não permite a Classificação Chile &quot;</source>
        <translation>&quot; of the S.O. does not allow the Chile Classification &quot;</translation>
    </message>
    <message>
        <source>Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba &quot;Lote Matéria-Prima&quot;.</source>
        <translation>Operation not allowed! The Slaughter Date of the Production Order must be given on the &quot;Raw Material Lot&quot; tab.</translation>
    </message>
    <message>
        <source>A data de abate da ordem de produção (</source>
        <translation>The production order's slaughter date (</translation>
    </message>
    <message>
        <source>) não é a mesma do abate da carcaça (</source>
        <translation>) is not the carcass's slaughter date (</translation>
    </message>
    <message>
        <source>). </source>
        <translation>). </translation>
    </message>
    <message>
        <source>E o destino informado na Ordem de Venda exige que essas datas sejam iguais!</source>
        <translation>And the destination given in the Sales Order requires these dates to be the same!</translation>
    </message>
    <message>
        <source>E o destino M.I. exige que essas datas sejam iguais!</source>
        <translation>And the domestic market (M.I.) destination requires these dates to be the same!</translation>
    </message>
    <message>
        <source>PH não informado para esta Carcaça!
Data Abate: </source>
        <translation>No pH entered for this Carcass!
Slaughter Date: </translation>
    </message>
    <message>
        <source>Sequência: </source>
        <translation>Sequence: </translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada por PH!
PH Carcaça = </source>
        <translation>This carcass is not classified by pH!
Carcass pH = </translation>
    </message>
    <message>
        <source>PH Mercado Destino = </source>
        <translation>Destination Market pH = </translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada como &quot;EX&quot; - Exportável na Digitação de PH. 
E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>This carcass is not classified as &quot;EX&quot; - Exportable in the pH entry. 
And the destination given in the Sales Order requires the pH to be checked!!</translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada como &quot;EX&quot; ou &quot;NR&quot; - Exportável ou Não Exportável na Digitação de PH. 
E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>This carcass is not classified as &quot;EX&quot; or &quot;NR&quot; - Exportable or Not Exportable in the pH entry. 
And the destination given in the Sales Order requires the pH to be checked!!</translation>
    </message>
    <message>
        <source>A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!</source>
        <translation>The Carcass belongs to a Chiller that is NOT marked as Matured in the pH entry!!</translation>
    </message>
    <message>
        <source>A quantidade de tempo de maturação - </source>
        <translation>The maturing time - </translation>
    </message>
    <message>
        <source> hora(s) -  é maior que o intervalo entre o fechamento e a abertura da câmara (</source>
        <translation> hour(s) -  is longer than the time between the chiller's closing and opening (</translation>
    </message>
    <message>
        <source>) - </source>
        <translation>) - </translation>
    </message>
    <message>
        <source> hora(s) -. </source>
        <translation> hour(s) -. </translation>
    </message>
    <message>
        <source>E o destino informado na Ordem de Venda exige que seja maior ou igual.!!</source>
        <translation>And the destination given in the Sales Order requires it to be longer or equal!!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino </source>
        <translation>Operation not allowed! The Carcass was Disqualified for the Destination Market </translation>
    </message>
    <message>
        <source>Motivo(s) :</source>
        <translation>Reason(s):</translation>
    </message>
    <message>
        <source>Esta carcaça possui uma cronologia(</source>
        <translation>This carcass has a dentition age (</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>) não válida para o Destino da Ordem de Venda que prevê Cronologia de &quot;</source>
        <translation>) not valid for the Sales Order's Destination, which requires a dentition age of &quot;</translation>
    </message>
    <message>
        <source> à </source>
        <translation> to </translation>
    </message>
    <message>
        <source>&quot;. </source>
        <translation>&quot;. </translation>
    </message>
    <message>
        <source>O destino informado na Ordem de Venda exige que a Cronologia seja válida!!</source>
        <translation>The destination given in the Sales Order requires a valid dentition age!!</translation>
    </message>
</context>
</TS>
