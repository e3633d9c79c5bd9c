<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Estorno</name>
    <message>
        <source>Etiqueta não Encontrada !</source>
        <translation>Label not Found!</translation>
    </message>
    <message>
        <source>Outra estação está usando esta pesagem. Nada foi estornado; tente novamente.</source>
        <translation>Another station is using this weighing. Nothing was reversed; try again.</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Etiqueta não Encontrada !</source>
        <translation>Label not Found!</translation>
    </message>
    <message>
        <source>Etiqueta de Gancheira não encontrada nessa Pesagem !</source>
        <translation>Hook Trolley label not found in this Weighing!</translation>
    </message>
    <message>
        <source>Caixa </source>
        <translation>Box </translation>
    </message>
    <message>
        <source>Deseja estornar a ultima pesagem?</source>
        <translation>Do you want to reverse the last weighing?</translation>
    </message>
    <message>
        <source>Esta etiqueta está na gancheira </source>
        <translation>This label is on hook trolley </translation>
    </message>
    <message>
        <source>. Serão estornadas todas as etiquetas desta gancheira.</source>
        <translation>. Every label of this hook trolley will be reversed.</translation>
    </message>
    <message>
        <source>Deseja continuar?</source>
        <translation>Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalheEstorno</name>
    <message>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Enter the Label Number....</translation>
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
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Set up</translation>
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
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Box</translation>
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
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Etiqueta não Encontrada !</source>
        <translation>Label not Found!</translation>
    </message>
    <message>
        <source>A Etiqueta lida pertence à Gancheira </source>
        <translation>The label read belongs to Hook Trolley </translation>
    </message>
    <message>
        <source>Para estornar informe a etiqueta da Gancheira!</source>
        <translation>To reverse it, enter the Hook Trolley label!</translation>
    </message>
</context>
</TS>
