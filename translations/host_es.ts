<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TBiblioteca</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la computadora local.</translation>
    </message>
    <message>
        <source>O módulo foi encerrado com etiquetas não impressas:</source>
        <translation>El módulo se cerró con etiquetas no impresas:</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossa</name>
    <message>
        <source>Entrada Produção</source>
        <translation>Entrada Producción</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
</context>
</TS>
