<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Leitura de Etiqueta desativada na Ordem de Produção (</source>
        <translation>Lectura de Etiqueta desactivada en la Orden de Producción (</translation>
    </message>
    <message>
        <source>) para esta Matéria-Prima!</source>
        <translation>) para esta Materia Prima!</translation>
    </message>
    <message>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>¡No es posible abrir el Pesaje! ¡Lote de Materia Prima ya cerrado! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! </source>
        <translation>¡Es necesario informar la Forma de Entrada Lector para leer Etiqueta de Gancho! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados por Lote! </source>
        <translation>¡Es necesario informar la Forma de Entrada Lector y Balanza para leer Productos Agrupados por Lote! </translation>
    </message>
    <message>
        <source>Etiqueta não pertence ao produto selecionado! Etiqueta do produto </source>
        <translation>¡La etiqueta no pertenece al producto seleccionado! Etiqueta del producto </translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Etiqueta não localizada no estoque!</source>
        <translation>¡Etiqueta no localizada en el stock!</translation>
    </message>
    <message>
        <source>Operação não permitida! Produto com data validade vencida (</source>
        <translation>¡Operación no permitida! Producto con fecha de validez vencida (</translation>
    </message>
    <message>
        <source>) dentro deste Pallet! Verifique!</source>
        <translation>) dentro de este Pallet! ¡Verifique!</translation>
    </message>
    <message>
        <source>)! Verifique!</source>
        <translation>)! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: "</source>
        <translation>¡Operación no Permitida! La etiqueta se encuentra en el Almacén Devolución: "</translation>
    </message>
    <message>
        <source>".</source>
        <translation>".</translation>
    </message>
    <message>
        <source> É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!</source>
        <translation> ¡Es necesario finalizar el Control de Calidad para transferir esta Etiqueta al Almacén de Producción!</translation>
    </message>
    <message>
        <source>Etiqueta Inválida!</source>
        <translation>¡Etiqueta Inválida!</translation>
    </message>
    <message>
        <source>Operação não permitida.
 A Etiqueta lida pertence à Gancheira </source>
        <translation>Operación no permitida.
 La Etiqueta leída pertenece al Gancho </translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!</source>
        <translation>¡Código de Barras Inválido!</translation>
    </message>
    <message>
        <source>Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!</source>
        <translation>¡Esta etiqueta de cuarteo solo puede leerse en la opción Lector/Balanza!</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente!</source>
        <translation>¡Etiqueta Inexistente!</translation>
    </message>
    <message>
        <source>Etiqueta já lida na Desossa!</source>
        <translation>¡Etiqueta ya leída en el Deshuese!</translation>
    </message>
    <message>
        <source>Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( </source>
        <translation>Esta etiqueta no tiene entrada de Recepción Física y la materia prima está con la Recepción ( </translation>
    </message>
    <message>
        <source>) </source>
        <translation>) </translation>
    </message>
    <message>
        <source>Esta etiqueta possui entrada de Recepção Física (</source>
        <translation>Esta etiqueta tiene entrada de Recepción Física (</translation>
    </message>
    <message>
        <source>) e a matéria-prima Informada está com à ( </source>
        <translation>) y la materia prima informada está con la ( </translation>
    </message>
    <message>
        <source>A Etiqueta lida não foi localizada no sistema!</source>
        <translation>¡La Etiqueta leída no fue localizada en el sistema!</translation>
    </message>
    <message>
        <source>Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!</source>
        <translation>¡Atención, el peso del producto no puede ser menor o igual a cero! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima Configurada nos Parâmetros da Produção.</source>
        <translation>¡Operación no Permitida! La Cantidad de Piezas de la Etiqueta es mayor que la Cantidad Máxima Configurada en los Parámetros de Producción.</translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <source>Data de Abate lido(</source>
        <translation>Fecha de Faena leída(</translation>
    </message>
    <message>
        <source>) diferente da Matéria-Prima Informada na OP!</source>
        <translation>) diferente de la Materia Prima informada en la OP!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta etiqueta é de origem "Devolução" e a mesma encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!</source>
        <translation>¡Operación no permitida! ¡Esta etiqueta es de origen "Devolución" y está abierta! ¡Es necesario concluir la Devolución para dar salida a esta etiqueta!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta lida não possui o Rastreio informado !</source>
        <translation>¡Operación no permitida! ¡La etiqueta leída no tiene el Rastreo informado !</translation>
    </message>
    <message>
        <source>Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( </source>
        <translation>¡Operación no permitida! El rastreo de la Orden de Producción difiere del rastreo de la etiqueta leída ( </translation>
    </message>
    <message>
        <source> ) !</source>
        <translation> ) !</translation>
    </message>
    <message>
        <source>Operação não permitida! Na OP </source>
        <translation>¡Operación no permitida! En la OP </translation>
    </message>
    <message>
        <source> foi indicado que a Materia-Prima </source>
        <translation> se indicó que la Materia Prima </translation>
    </message>
    <message>
        <source> precisa ser do tipo sobra de produção!</source>
        <translation> debe ser del tipo sobra de producción!</translation>
    </message>
    <message>
        <source>Operação não permitida! A etiqueta lida é de sobra de produção e na OP </source>
        <translation>¡Operación no permitida! La etiqueta leída es de sobra de producción y en la OP </translation>
    </message>
    <message>
        <source> deve ser de produção normal!</source>
        <translation> debe ser de producción normal!</translation>
    </message>
    <message>
        <source>Etiqueta inválida!</source>
        <translation>¡Etiqueta inválida!</translation>
    </message>
    <message>
        <source>Operação não permitida!
Para ler etiqueta da Rastreabilidade é necessário informar a forma entrada "Leitor e Balança"!</source>
        <translation>¡Operación no permitida!
Para leer etiqueta de Trazabilidad es necesario informar la forma de entrada "Lector y Balanza"!</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!
CodBar deve ter 16 posições!</source>
        <translation>¡Código de Barras Inválido!
¡El código debe tener 16 posiciones!</translation>
    </message>
    <message>
        <source>Código de Barras com Origem (</source>
        <translation>Código de Barras con Origen (</translation>
    </message>
    <message>
        <source>) Inválida!</source>
        <translation>) Inválido!</translation>
    </message>
    <message>
        <source>Código de Barras com Banda (</source>
        <translation>Código de Barras con Media Res (</translation>
    </message>
    <message>
        <source>Registro Abate(</source>
        <translation>Registro Faena(</translation>
    </message>
    <message>
        <source>) Inválido!</source>
        <translation>) Inválido!</translation>
    </message>
    <message>
        <source>A Etiqueta já foi lida!</source>
        <translation>¡La Etiqueta ya fue leída!</translation>
    </message>
    <message>
        <source>Etiqueta já Lida!</source>
        <translation>¡Etiqueta ya Leída!</translation>
    </message>
    <message>
        <source>Registro Abate (</source>
        <translation>Registro Faena (</translation>
    </message>
    <message>
        <source>) não encontrado!</source>
        <translation>) no encontrado!</translation>
    </message>
    <message>
        <source>Não foi encontrada a pesagem da carcaça para esta etiqueta lida!</source>
        <translation>¡No se encontró el pesaje de la canal para esta etiqueta leída!</translation>
    </message>
    <message>
        <source>Operação não permitida!
Esta etiqueta pertence ao abate de "</source>
        <translation>¡Operación no permitida!
Esta etiqueta pertenece a la faena de "</translation>
    </message>
    <message>
        <source>", diferente da data de abate informada no lote "</source>
        <translation>", diferente de la fecha de faena informada en el lote "</translation>
    </message>
    <message>
        <source>"!</source>
        <translation>"!</translation>
    </message>
    <message>
        <source>Já foram lidas todas as </source>
        <translation>Ya fueron leídas todas las </translation>
    </message>
    <message>
        <source> etiquetas informadas na Gancheira!</source>
        <translation> etiquetas informadas en el Gancho!</translation>
    </message>
    <message>
        <source>Pese o Produto ou aumente a quantidade de Peças da Gancheira.</source>
        <translation>Pese el Producto o aumente la cantidad de Piezas del Gancho.</translation>
    </message>
    <message>
        <source>Operação não permitida!
Não foi gerado Quarteio para esta Etiqueta!</source>
        <translation>¡Operación no permitida!
¡No se generó Cuarteo para esta Etiqueta!</translation>
    </message>
    <message>
        <source>A Etiqueta de Gancheira não Encontrada no Sistema! </source>
        <translation>¡Etiqueta de Gancho no Encontrada en el Sistema! </translation>
    </message>
    <message>
        <source>Etiqueta da Gancheira já foi desmontada em </source>
        <translation>La Etiqueta del Gancho ya fue desmontada el </translation>
    </message>
    <message>
        <source> pelo usuário </source>
        <translation> por el usuario </translation>
    </message>
    <message>
        <source>! </source>
        <translation>! </translation>
    </message>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>¡Problemas al confirmar el proceso. Proceso cancelado!</translation>
    </message>
    <message>
        <source>Leitura da Gancheira %1 cancelada! A etiqueta %2 foi recusada e nenhuma etiqueta desta gancheira foi gravada.</source>
        <translation>¡Lectura del Gancho %1 cancelada! La etiqueta %2 fue rechazada y ninguna etiqueta de este gancho fue grabada.</translation>
    </message>
    <message>
        <source>A Gancheira %1 não possui caixas!</source>
        <translation>¡El Gancho %1 no tiene cajas!</translation>
    </message>
    <message>
        <source>A Gancheira %1 já foi gravada!</source>
        <translation>¡El Gancho %1 ya fue grabado!</translation>
    </message>
    <message>
        <source>Leitura da Gancheira %1 cancelada! A etiqueta %2 não está mais em estoque e nenhuma etiqueta desta gancheira foi gravada.</source>
        <translation>¡Lectura del Gancho %1 cancelada! La etiqueta %2 ya no está en stock y ninguna etiqueta de este gancho fue grabada.</translation>
    </message>
    <message>
        <source>Não é permitido gravar o SIF </source>
        <translation>No está permitido grabar el SIF </translation>
    </message>
    <message>
        <source>O lote de Matéria-Prima </source>
        <translation>El lote de Materia Prima </translation>
    </message>
    <message>
        <source>, da Ordem de Produção </source>
        <translation>, de la Orden de Producción </translation>
    </message>
    <message>
        <source> pertence ao SIF </source>
        <translation> pertenece al SIF </translation>
    </message>
    <message>
        <source>Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste Pallet! Verifique!</source>
        <translation>¡Operación no permitida! ¡Este producto fue bloqueado por el proceso de Bloqueo Producción dentro de este Pallet! ¡Verifique!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!</source>
        <translation>¡Este Producto no está registrado como Materia Prima en ninguna de las OP Activas! ¡Verifique!</translation>
    </message>
    <message>
        <source>Aguardando Pesagem</source>
        <translation>Esperando Pesaje</translation>
    </message>
</context>
</TS>
