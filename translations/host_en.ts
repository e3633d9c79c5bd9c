<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TBiblioteca</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer.</translation>
    </message>
    <message>
        <source>O módulo foi encerrado com etiquetas não impressas:</source>
        <translation>The module was closed with labels not printed:</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossa</name>
    <message>
        <source>Entrada Produção</source>
        <translation>Production Entry</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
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
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
</context>
</TS>
