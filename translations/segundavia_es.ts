<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>SegundaViaEtiqueta</name>
    <message>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>¡Usuario sin permiso para emitir la segunda vía de la etiqueta! ¡Verifique los permisos en el registro del empleado!</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>ATENÇÃO! Não existe(m) pesagem(s) para esta operação.</source>
        <translation>¡ATENCIÓN! No existe(n) pesaje(s) para esta operación.</translation>
    </message>
</context>
</TS>
