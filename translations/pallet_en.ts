<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>.. Aguarde executando validações</source>
        <translation>.. Please wait, running validations</translation>
    </message>
    <message>
        <source>Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!</source>
        <translation>There are no more labels to read in this P.O. Please check!</translation>
    </message>
    <message>
        <source>Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!</source>
        <translation>Pallet %1 was not found, check whether it was dismantled!</translation>
    </message>
    <message>
        <source>O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!</source>
        <translation>The weight of the label read is less than the weight weighed!</translation>
    </message>
    <message>
        <source>O Peso deve ser maior que zero!</source>
        <translation>The weight must be greater than zero!</translation>
    </message>
    <message>
        <source>O(s) Produto(s) %1 não pertence à Família %2</source>
        <translation>The product(s) %1 do not belong to the Family %2</translation>
    </message>
    <message>
        <source>Pallet não Encontrado!</source>
        <translation>Pallet not Found!</translation>
    </message>
    <message>
        <source>É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! </source>
        <translation>Ignore Weighing must be set on the P.O.'s raw material to read a Pallet! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! </source>
        <translation>The Reader Entry Form is required to read a Pallet! </translation>
    </message>
</context>
</TS>
