<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>Estorno</name>
    <message>
        <source>Etiqueta não Encontrada !</source>
        <translation>¡Etiqueta no Encontrada!</translation>
    </message>
    <message>
        <source>Outra estação está usando esta pesagem. Nada foi estornado; tente novamente.</source>
        <translation>Otra estación está usando este pesaje. No se revirtió nada; intente nuevamente.</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Etiqueta não Encontrada !</source>
        <translation>¡Etiqueta no Encontrada!</translation>
    </message>
    <message>
        <source>Etiqueta de Gancheira não encontrada nessa Pesagem !</source>
        <translation>¡Etiqueta de Gancho no encontrada en este Pesaje!</translation>
    </message>
    <message>
        <source>Caixa </source>
        <translation>Caja </translation>
    </message>
    <message>
        <source>Deseja estornar a ultima pesagem?</source>
        <translation>¿Desea revertir el último pesaje?</translation>
    </message>
    <message>
        <source>Esta etiqueta está na gancheira </source>
        <translation>Esta etiqueta está en el gancho </translation>
    </message>
    <message>
        <source>. Serão estornadas todas as etiquetas desta gancheira.</source>
        <translation>. Se revertirán todas las etiquetas de este gancho.</translation>
    </message>
    <message>
        <source>Deseja continuar?</source>
        <translation>¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalheEstorno</name>
    <message>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Informe el Número de la Etiqueta....</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configurar</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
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
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Caixa</source>
        <translation>Caja</translation>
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
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Etiqueta não Encontrada !</source>
        <translation>¡Etiqueta no Encontrada!</translation>
    </message>
    <message>
        <source>A Etiqueta lida pertence à Gancheira </source>
        <translation>La Etiqueta leída pertenece al Gancho </translation>
    </message>
    <message>
        <source>Para estornar informe a etiqueta da Gancheira!</source>
        <translation>¡Para revertir informe la etiqueta del Gancho!</translation>
    </message>
</context>
</TS>
