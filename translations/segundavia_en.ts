<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>SegundaViaEtiqueta</name>
    <message>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>User not allowed to print a second copy of a label! Check the permissions in the employee register!</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>ATENÇÃO! Não existe(m) pesagem(s) para esta operação.</source>
        <translation>ATTENTION! There are no weighings for this operation.</translation>
    </message>
</context>
</TS>
