-- The return tests load this on top of the carcass plant: the carcass line takes returns, with
-- a movement type of its own; boxes 1551 (14.100 kg) and 1573 (10.000 kg) were consumed by
-- weighings of order 1502; the boxes' product prints no production label.
update varno_pcp.linha_producao set utiliza_retorno_materia_prima = 1, tp_mov_entrada_retorno_des = 702,
       codigo_almoxarifado_producao = 1501
 where id_linha_producao = 151;
insert into varno_mat.tipo_movimentacao (id_tipo_movimentacao, descricao, especie_relacionada)
values (702, 'ENTRADA RETORNO DESOSSA', 'RET');
update varno_ven.produto set imprimir_etiqueta_producao = 0 where sequencial_produto = 1502;
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade, sequencial_produto, peso,
                                    quantidade, codigo_almoxarifado, cancelado, expedido, especie_movimento, liberado)
values (1573, '150000001573', date '2030-06-13', date '2030-07-13', 1502, 10.000, 1, 1501, 1, 0, 'PRO', 1);
update varno_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 1551;
insert into varno_pec.pesagem_desossa (id_pesagem_desossa, numero, id_ordem_producao, sequencial_produto, peso,
                                       forma_entrada, id_lote_entrada, etiqueta_rastreabilidade, usuario,
                                       nome_terminal, data_movimento)
values (92001, 1, 1502, 1502, 14.100, 'L', 1551, '150000001551', 'TESTE', 'ESTACAO-TESTE', localtimestamp(0)),
       (92002, 2, 1502, 1502, 10.000, 'L', 1573, '150000001573', 'TESTE', 'ESTACAO-TESTE', localtimestamp(0));
