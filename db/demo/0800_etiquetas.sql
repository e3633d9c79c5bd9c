-- Second copies of labels: the plant's reasons, the materials of the products and boxes of
-- this morning in stock (one already shipped, which can no longer be copied).
insert into varno_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) values
  (1, 'ETIQUETA DANIFICADA'),
  (2, 'ETIQUETA ILEGÍVEL'),
  (3, 'FALHA NA IMPRESSORA'),
  (4, 'CAIXA REEMBALADA');
insert into varno_mat.material (codigo_material, descricao) values
  (1, 'CARNE BOVINA RESFRIADA'),
  (2, 'CARNE BOVINA CONGELADA');
update varno_ven.produto set codigo_material = 1 where sequencial_produto in (501, 502, 503, 504, 511, 512, 513);
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto,
                                    id_parametro_lote, quantidade, peso, tara_total, usuario_criacao,
                                    expedido) values
  (80001, '080000000001', current_date, 501, null, 1, 21.350, 1.200, 'OPERADOR', 0),
  (80002, '080000000002', current_date, 502, null, 1, 19.870, 1.200, 'OPERADOR', 0),
  (80003, '080000000003', current_date, 511, 501, 6, 14.205, 0.850, 'OPERADOR', 0),
  (80004, '080000000004', current_date, 501, null, 1, 20.010, 1.200, 'OPERADOR', 1);
