<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TCF_PesagemDesossa</name>
    <message>
        <source>I&amp;niciar</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Parar</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Programada</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Desativada</source>
        <translation>Deactivated</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Encerrar Ordem</source>
        <translation>Close Order</translation>
    </message>
    <message>
        <source>Finalizar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>O. P.</source>
        <translation>P. O.</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Descrição OP</source>
        <translation>P.O. Description</translation>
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
        <source>Realizada</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
</context>
<context>
    <name>TF_MensagensPesagemDesossa</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Continuar</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>Liberação para Aceitar o Peso</source>
        <translation>Release to Accept the Weight</translation>
    </message>
    <message>
        <source>Cancela&amp;r</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>Fecha a Janela</source>
        <translation>Closes the Window</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossa</name>
    <message>
        <source>Entrada Produção</source>
        <translation>Production Entry</translation>
    </message>
    <message>
        <source>Data ordem não pode ser maior que a atual !</source>
        <translation>Order date cannot be later than today!</translation>
    </message>
    <message>
        <source>Nenhum &quot;Local de Produção&quot; cadastrado para o usuário </source>
        <translation>No &quot;Production Location&quot; registered for user </translation>
    </message>
    <message>
        <source> Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation> Enter the Production Location in the Parameters to continue!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. </source>
        <translation>Operation not allowed! This Production Order was not started by Production Control. </translation>
    </message>
    <message>
        <source>Ordem Já Encerrada ou Finalizada Automaticamente!</source>
        <translation>Order Already Closed or Finished Automatically!</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>A OP </source>
        <translation>P.O. </translation>
    </message>
    <message>
        <source> pode ter sido alterada por outro programa e não está com a situação correta! Para prosseguir é necessário atualizar a tela.</source>
        <translation> may have been changed by another program and its status is not correct! To go on, the screen must be refreshed.</translation>
    </message>
    <message>
        <source>Deseja desativar a Entrada da Produção da O.P. </source>
        <translation>Do you want to deactivate the Production Entry of P.O. </translation>
    </message>
    <message>
        <source> ? </source>
        <translation> ? </translation>
    </message>
    <message>
        <source>Atenção! A O. P. </source>
        <translation>Attention! P. O. </translation>
    </message>
    <message>
        <source> não esta iniciada. Por favor, verifique!</source>
        <translation> is not started. Please check!</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Detalhes Entrada Produção</source>
        <translation>Production Entry Details</translation>
    </message>
</context>
</TS>
