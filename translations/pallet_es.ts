<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>.. Aguarde executando validações</source>
        <translation>.. Espere, ejecutando validaciones</translation>
    </message>
    <message>
        <source>Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!</source>
        <translation>¡No existen más etiquetas para leer en esta O.P. Por favor verifique!</translation>
    </message>
    <message>
        <source>Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!</source>
        <translation>¡No se encontró el Pallet %1, verifique si fue desmontado!</translation>
    </message>
    <message>
        <source>O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!</source>
        <translation>¡El peso de la etiqueta informada es menor que el peso informado en el pesaje!</translation>
    </message>
    <message>
        <source>O Peso deve ser maior que zero!</source>
        <translation>¡El peso debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>O(s) Produto(s) %1 não pertence à Família %2</source>
        <translation>El(los) producto(s) %1 no pertenece(n) a la Familia %2</translation>
    </message>
    <message>
        <source>Pallet não Encontrado!</source>
        <translation>¡Pallet no encontrado!</translation>
    </message>
    <message>
        <source>É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! </source>
        <translation>¡Es necesario informar Ignorar Pesaje en la Materia Prima de la O.P. para la lectura de Pallet! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! </source>
        <translation>¡Es necesario informar la Forma de Entrada Lector para la lectura de Pallet! </translation>
    </message>
</context>
</TS>
