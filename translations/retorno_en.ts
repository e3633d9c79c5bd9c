<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Retorno</name>
    <message>
        <source>Outra estação está usando esta caixa. Nada foi gravado; tente novamente.</source>
        <translation>Another station is using this box. Nothing was registered; try again.</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaRetorno</name>
    <message>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Peso Retorno</source>
        <translation>Returned Weight</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Pesagem Retorno de Matéria-Prima</source>
        <translation>Raw Material Return Weighing</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar Pesagem</source>
        <translation>F1-E&amp;nd Weighing</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir Pesagem</source>
        <translation>F1-&amp;Open Weighing</translation>
    </message>
    <message>
        <source>&lt;F5&gt; - &amp;Confirma</source>
        <translation>&lt;F5&gt; - &amp;Confirm</translation>
    </message>
    <message>
        <source>Ctrl+F2-&amp;E&amp;storno</source>
        <translation>Ctrl+F2-&amp;Reversal</translation>
    </message>
    <message>
        <source>F10-2ª Via</source>
        <translation>F10-2nd Copy</translation>
    </message>
    <message>
        <source>&lt;F6&gt;Etiqueta:</source>
        <translation>&lt;F6&gt;Label:</translation>
    </message>
    <message>
        <source>Pesagem Automática</source>
        <translation>Automatic Weighing</translation>
    </message>
    <message>
        <source>Pesagem Desativada</source>
        <translation>Weighing Off</translation>
    </message>
    <message>
        <source>Aguardando Pesagem...</source>
        <translation>Waiting for the weight...</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Tara &lt;F8&gt;:</source>
        <translation>Tare &lt;F8&gt;:</translation>
    </message>
    <message>
        <source>Peças:</source>
        <translation>Pieces:</translation>
    </message>
    <message>
        <source>Data Produção:</source>
        <translation>Production Date:</translation>
    </message>
    <message>
        <source>Data Validade:</source>
        <translation>Expiry Date:</translation>
    </message>
    <message>
        <source>Peso Etiqueta:</source>
        <translation>Label Weight:</translation>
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
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>The Product must be given!</translation>
    </message>
    <message>
        <source>Etiqueta inválida, ou não Efetuada a Entrada na Desossa!</source>
        <translation>Invalid label, or it did not enter Deboning!</translation>
    </message>
    <message>
        <source>Atenção! </source>
        <translation>Attention! </translation>
    </message>
    <message>
        <source>A Ordem de Produção </source>
        <translation>Production Order </translation>
    </message>
    <message>
        <source> Linha: </source>
        <translation> Line: </translation>
    </message>
    <message>
        <source> Data: </source>
        <translation> Date: </translation>
    </message>
    <message>
        <source> , não esta ativa no Controle de Produção!</source>
        <translation> , is not active in Production Control!</translation>
    </message>
    <message>
        <source>Não foi encontrada a Ordem de Produção para a Etiqueta Lida!</source>
        <translation>No Production Order was found for the label read!</translation>
    </message>
    <message>
        <source>Produto não Localizado!</source>
        <translation>Product not Found!</translation>
    </message>
    <message>
        <source>É Necessário abrir a pesagem! </source>
        <translation>The weighing must be opened! </translation>
    </message>
    <message>
        <source>Valor Tara (</source>
        <translation>Tare value (</translation>
    </message>
    <message>
        <source>) não pode ser menor que zero!</source>
        <translation>) cannot be less than zero!</translation>
    </message>
    <message>
        <source>É necessário informar o Código de Barras!</source>
        <translation>The Barcode must be given!</translation>
    </message>
    <message>
        <source>É necessário informar o Código do Produto!</source>
        <translation>The Product Code must be given!</translation>
    </message>
    <message>
        <source>Peso Zerado(0)!</source>
        <translation>Zero Weight(0)!</translation>
    </message>
    <message>
        <source>Peso Inválido!!</source>
        <translation>Invalid Weight!!</translation>
    </message>
    <message>
        <source>Retorno gravado na caixa %1, mas a etiqueta não foi impressa: %2
Imprima-a com F10-2ª Via.</source>
        <translation>Return registered in box %1, but its label was not printed: %2
Print it with F10-2nd Copy.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe(m) pesagem(s) para esta operação.</source>
        <translation>ATTENTION! There are no weighings for this operation.</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaRetornoEstorno</name>
    <message>
        <source>Estorno Pesagem</source>
        <translation>Weighing Reversal</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancel</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Última Pesagem</source>
        <translation>&lt;F2&gt; Last Weighing</translation>
    </message>
    <message>
        <source>&lt;F3&gt; Etiqueta</source>
        <translation>&lt;F3&gt; Label</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Data Produção:</source>
        <translation>Production Date:</translation>
    </message>
    <message>
        <source>Data Validade:</source>
        <translation>Expiry Date:</translation>
    </message>
    <message>
        <source>Peças Etiqueta:</source>
        <translation>Label Pieces:</translation>
    </message>
    <message>
        <source>Peso Etiqueta:</source>
        <translation>Label Weight:</translation>
    </message>
    <message>
        <source>Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !</source>
        <translation>Label number does not exist or was not read at the slaughter check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta não informada!</source>
        <translation>Operation not allowed! No label given!</translation>
    </message>
    <message>
        <source>Estorno realizado com sucesso!</source>
        <translation>Reversal done!</translation>
    </message>
</context>
</TS>
