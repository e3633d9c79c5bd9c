-- Label reading and the destination markets at the demo plant: the hind-cuts line has a
-- started planning table for the European Union's sales order, whose order takes hindquarters;
-- three carcasses of yesterday's slaughter were quartered and their quarters are in stock with
-- traceability labels: one fit for the market, one whose pH is outside the market's interval
-- and one disqualified for the market. Boxes of chuck are in stock as a box label, as lots of
-- today's front-cuts planning table ("OP" label) and as lots of a product receiving ("RP"
-- label). The board finds the order of a label's raw material by itself.
update varno_pcp.parametros set localiza_materia_prima_desossa = 1 where codigo_empresa = 1;
update varno_ven.produto set forma_movimentacao = 'L' where sequencial_produto = 501;

-- Markets and provenances: the plant's carcasses are enabled for the European Union; both the
-- EU quota and the domestic market accept them.
update varno_pec.destino_abate set sigla = 'UE' where id_destino_abate = 1;
update varno_pec.destino_abate set sigla = 'MI' where id_destino_abate = 2;
insert into varno_pec.destino_abate (id_destino_abate, descricao, sigla, tipo_destino, mercado_interno) values
  (3, 'HABILITADA UNIÃO EUROPEIA', 'HUE', 'P', 0);
insert into varno_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir,
                                                 exige_classificacao_chile) values
  (1, 3, 1, 0), (2, 3, 1, 0);

-- The hind-cuts line's table for the EU quota, started, with its order of hindquarters.
insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao, forma_movimentacao, codigo_unidade_medida,
                               peso_bruto)
values (541, '5001', 'QUARTO TRASEIRO BOVINO', 'L', 'UN', 55);
insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, id_familia, prioridade,
                                  operacao, situacao, origem)
values (541, 2, 'TRASEIRO - EXPORTAÇÃO UE', current_date, 2, 2, null, 'I', 'P');
insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim, usuario) values
  (541, 'A', current_date + time '06:00', null, 'supervisor');
insert into varno_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda) values
  (541, 541, 541, 88017);
insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
                                      data_abate, quantidade, situacao, codigo_unidade_medida, sequencial_produto)
values (5041, 1, 541, 3, current_date, current_date - 1, 40, 'P', 'UN', 541);

-- Yesterday's slaughter: one lot for the EU quota, its day, the age class of its animals.
insert into varno_pec.dia (id_dia, numero_dia) values (1, 214);
insert into varno_pec.idade (id_idade, descricao, meses_inicio, meses_fim) values (1, 'DE 12 A 24 MESES', 12, 24);
insert into varno_pec.lote_abate (id_lote_abate, numero_lote, sequencia, data_abate, id_destino_abate) values
  (501, 'LA-0501', 1, current_date - 1, 1);
insert into varno_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, data_abate, sequencia_abate,
                                      numero_brinco, id_dia, id_idade, id_especie_gado, procedencia_final,
                                      procedencia_final_b, resultado_classificacao) values
  (1000000000501, 501, 501, current_date - 1, 101, 'BR-076-0501', 1, 1, 1, 3, 3, 'EX'),
  (1000000000502, 502, 501, current_date - 1, 102, 'BR-076-0502', 1, 1, 1, 3, 3, 'EX'),
  (1000000000503, 503, 501, current_date - 1, 103, 'BR-076-0503', 1, 1, 1, 3, 3, 'EX');

-- The chamber the carcasses matured in for 30 hours, with their pH: carcass 502 is too acid.
insert into varno_mat.camara (id_camara, numero, descricao) values (1, 3, 'MATURAÇÃO');
insert into varno_pec.historico_abertura_camara (id_historico_abertura_camara, id_camara, data_fechamento,
                                                 data_abertura, maturacao) values
  (1, 1, current_date - 1 + time '14:00', current_date - 1 + time '14:00' + interval '30 hours', 1);
insert into varno_pec.historico_abertura_camara_item (id_historico_abertura_camara_item, id_historico_abertura_camara,
                                                      id_registro_abate, resultado_classificacao, valor_ph) values
  (1, 1, 1000000000501, 'EX', 5.62),
  (2, 1, 1000000000502, 'EX', 6.30),
  (3, 1, 1000000000503, 'EX', 5.70);

-- Carcass 503 was bruised: the EU quota does not take it.
insert into varno_pec.motivo_desclassificacao (id_motivo_desclassificacao, descricao) values
  (1, 'HEMATOMA'), (2, 'CONTAMINAÇÃO');
insert into varno_pec.destino_abate_motivo (id_destino_abate, id_motivo_desclassificacao, desclassifica) values
  (1, 1, 1), (1, 2, 1);
insert into varno_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, banda, motivo_desclassificacao,
                                          data_anomalia)
values (1, 1000000000503, 'AB', 1, current_date - 1 + time '10:30');

-- The hindquarters (side A, piece 1) in the finished-goods chamber, and the quarters they were.
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, quantidade, peso,
                                    codigo_almoxarifado, id_endereco_almoxarifado, data_abate, expedido, cancelado,
                                    especie_movimento, liberado, usuario_criacao) values
  (13001, 'R100000000050111', current_date - 1, 541, 1, 56.420, 10, 101, current_date - 1, 0, 0, 'PRO', 1, 'OPERADOR'),
  (13002, 'R100000000050211', current_date - 1, 541, 1, 54.180, 10, 101, current_date - 1, 0, 0, 'PRO', 1, 'OPERADOR'),
  (13003, 'R100000000050311', current_date - 1, 541, 1, 57.030, 10, 101, current_date - 1, 0, 0, 'PRO', 1, 'OPERADOR');
insert into varno_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, id_carcaca_pesagem, banda, tipo_peca) values
  (13001, 13001, 1000000000501, 501, 1, 1),
  (13002, 13002, 1000000000502, 502, 1, 1),
  (13003, 13003, 1000000000503, 503, 1, 1);

-- Boxes of chuck: one box label, two lots of today's front-cuts table, one lot received.
insert into varno_ven.recepcao_produto (id_recepcao_produto, id_destino_abate, tipo_recepcao) values (501, 2, 'C');
insert into varno_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto)
values (501, 501, 501);
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, quantidade, peso,
                                    codigo_almoxarifado, id_endereco_almoxarifado, id_tabela_pcp,
                                    id_item_recepcao_produto, expedido, cancelado, especie_movimento, liberado,
                                    usuario_criacao) values
  (13011, '130000000011', current_date, 501, 1, 20.150, 10, 102, null, null, 0, 0, 'PRO', 1, 'OPERADOR'),
  (13012, '130000000012', current_date, 501, 1, 19.880, 10, 102, 501, null, 0, 0, 'PRO', 1, 'OPERADOR'),
  (13013, '130000000013', current_date, 501, 1, 20.410, 10, 102, 501, null, 0, 0, 'PRO', 1, 'OPERADOR'),
  (13014, '130000000014', current_date, 501, 1, 21.060, 10, 103, null, 501, 0, 0, 'REC', 1, 'OPERADOR');
