-- The label reading tests load this plant into their own database: carcasses with their
-- slaughter records, lots, days and age classes; quarters that became lot entries (one from
-- a carcass of this plant, one received from outside); stock lots of a box label, of a
-- cancelled, shipped and tied copy of a label, and of a warehouse of another company; the
-- slaughter destinations the carcasses come from.
insert into varno_pec.destino_abate (id_destino_abate, descricao, sigla, tipo_destino, mercado_interno) values
  (1311, 'UNIAO EUROPEIA', 'UE', 'E', 0),
  (1312, 'CHILE', 'CHI', 'E', 0),
  (1313, 'MERCADO INTERNO LEITURA', 'MI', 'D', 0);

insert into varno_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa, devolucao) values
  (1301, 'CAMARA LEITURA', 1, 0),
  (1302, 'CAMARA DA FILIAL', 2, 0);

insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao, forma_movimentacao, movimentacao_producao,
                               tipo_classificacao, apuracao_quantidade_expedida) values
  (1301, '1301', 'QUARTO TRASEIRO LEITURA', 'L', null, 'CSO', 0),
  (1302, '1302', 'CAIXA DE ACEM LEITURA', 'L', null, 'CSO', 1),
  (1303, '1303', 'MIUDO SEM ETIQUETA', 'S', 'M', null, 0);

insert into varno_pec.dia (id_dia, numero_dia) values (1301, 17);
insert into varno_pec.idade (id_idade, descricao, meses_inicio, meses_fim) values (1301, '12 A 24 MESES', 12, 24);
insert into varno_pec.lote_abate (id_lote_abate, numero_lote, sequencia, data_abate, id_destino_abate) values
  (1301, 'L1301', 5, date '2030-06-13', 1313),
  (1302, 'L1302', 6, date '2030-06-12', null);

-- Carcass 13001 of this plant (sides A and B of different provenance); carcass 1000000001302
-- received from outside, without a weighing, a day or an age class of its own; carcass
-- 1000000001303 whose provenance comes only from its slaughter lot.
insert into varno_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, data_abate, sequencia_abate,
                                      numero_brinco, id_dia, id_idade, procedencia_final, procedencia_final_b,
                                      classificacao_chile_a, classificacao_chile_b) values
  (1000000001301, 13001, 1301, date '2030-06-13', 42, 'BR1301', 1301, 1301, 1311, 1312, 'V', 'U'),
  (1000000001302, null, 1302, date '2030-06-12', 7, 'BR1302', null, null, null, null, null, null),
  (1000000001303, 13003, 1301, date '2030-06-13', 43, null, null, 1301, null, null, null, null);

insert into varno_ven.recepcao_produto (id_recepcao_produto, id_destino_abate, tipo_recepcao) values (1301, 1312, 'R');
insert into varno_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto,
                                             sequencial_produto_origem) values
  (1301, 1301, 1301, null),
  (1302, 1301, 1302, 1301);
insert into varno_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_item_recepcao_produto, data_abate, valor_ph,
                                               maturacao_sanitaria) values
  (1301, 1301, date '2030-06-12', 5.80, 36);
insert into varno_pcp.pallet (id_pallet, desmontar_automatico) values (1301, 1);

-- Lots: 1301 the quarter of side A of carcass 13001; 1302 to 1304 copies of its label that are
-- cancelled, shipped and tied to an order item; 1305 the same label in the other company's
-- warehouse; 1306 the quarter of side B with a provenance of its own; 1307 the received
-- quarter; 1308 a box of a composed receiving item on a pallet, counted by quantity; 1309 a
-- product that moves without labels.
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, quantidade,
                                    codigo_almoxarifado, id_endereco_almoxarifado, cancelado, expedido,
                                    id_item_pedido_lote, data_abate, procedencia, id_rastreio_origem,
                                    id_item_recepcao_produto, id_pallet, especie_movimento, liberado, bloqueado)
values
  (1301, 'R100000000130111', date '2030-06-13', 1301, 52.4, 2, 1301, null, 0, 0, null, date '2030-06-13', null, null,
   null, null, 'PRO', 1, null),
  (1302, 'R100000000130111', date '2030-06-13', 1301, 52.4, 1, 1301, null, 1, 0, null, null, null, null, null, null,
   'PRO', 1, null),
  (1303, 'R100000000130111', date '2030-06-13', 1301, 52.4, 1, 1301, null, 0, 1, null, null, null, null, null, null,
   'PRO', 1, null),
  (1304, 'R100000000130111', date '2030-06-13', 1301, 52.4, 1, 1301, null, 0, 0, 99, null, null, null, null, null,
   'PRO', 1, null),
  (1305, 'R100000000130111', date '2030-06-13', 1301, 52.4, 1, 1302, null, 0, 0, null, null, null, null, null, null,
   'PRO', 1, null),
  (1306, 'R100000000130121', date '2030-06-13', 1301, 50.1, 1, 1301, null, 0, 0, null, null, 1313, null, null, null,
   'PRO', 1, 1),
  (1307, 'R100000000130211', date '2030-06-12', 1301, 48.0, 1, 1301, null, 0, 0, null, null, null, 1301, 1301, null,
   'REC', 1, null),
  (1308, '00000130800013', date '2030-06-12', 1302, 20.5, 3, 1301, null, 0, 0, null, null, null, null, 1302, 1301,
   'REC', 1, null),
  (1309, '00000130900013', date '2030-06-12', 1303, 5.0, 1, 1301, null, 0, 0, null, null, null, null, null, null,
   'PRO', 1, null);
insert into varno_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, id_carcaca_pesagem, banda, tipo_peca) values
  (1301, 1301, 1000000001301, 13001, 1, 1),
  (1306, 1306, 1000000001301, 13001, 2, 1),
  (1307, 1307, 1000000001302, null, 1, 1);

-- A deboning line with a started planning table of today: order 1301 takes the quarters
-- (product 1301) for the sales order of the market under test (1321), order 1302 boxes of acem
-- (product 1302) for the domestic market.
insert into varno_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
                                      forma_entrada_padrao, possui_etapas_producao, codigo_almoxarifado_producao,
                                      permitir_subst_mp_ent_prod)
values (131, 1, 'LINHA LEITURA', 'D', 1, 'B', 0, 1301, 0);
insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, prioridade, operacao,
                                  situacao, origem) values
  (1301, 131, 'DESOSSA LEITURA', current_date, 1, null, 'I', 'P');
insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) values
  (1301, 'A', localtimestamp(0) - interval '2 hours', null);
insert into varno_pec.destino_abate (id_destino_abate, descricao, sigla, tipo_destino, mercado_interno) values
  (1321, 'MERCADO TESTE', 'MT', 'E', 0),
  (1322, 'SEGUNDO MERCADO', 'SM', 'E', 0);
insert into varno_ven.ordem_venda (id_ordem_venda, id_destino_abate) values (1321, 1321), (1322, 1322);
insert into varno_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda) values
  (1301, 1301, 1301, 1321);
insert into varno_pcp.procedencia (id_procedencia, descricao) values (1301, 'FAZENDA LEITURA');
insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data, data_abate,
                                      quantidade, situacao, codigo_unidade_medida, sequencial_produto)
values
  (1301, 1, 1301, 1301, current_date, null, 100, 'P', 'UN', 1301),
  (1302, 1, 1301, 1301, current_date, null, 100, 'P', 'UN', 1302);
insert into varno_pec.parametros (codigo_empresa, habilitado_ue) values (1, 0)
on conflict (codigo_empresa) do update set habilitado_ue = excluded.habilitado_ue;

-- What the markets accept of the carcasses' provenances: the market under test takes side A's
-- provenance (UE), not side B's (CHILE).
insert into varno_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir,
                                                 exige_classificacao_chile, classificacoes_permitidas) values
  (1321, 1311, 1, 0, null),
  (1321, 1312, 0, 0, null),
  (1322, 1311, 1, 0, null),
  (1322, 1312, 1, 0, null);

-- Carcass 13001 stayed 48 hours in a maturing chamber, with two pH readings.
insert into varno_mat.camara (id_camara, numero, descricao) values (1301, 1, 'CAMARA UM');
insert into varno_pec.historico_abertura_camara (id_historico_abertura_camara, id_camara, data_fechamento,
                                                 data_abertura, maturacao) values
  (1301, 1301, timestamp '2030-06-13 18:00', timestamp '2030-06-15 18:00', 1);
insert into varno_pec.historico_abertura_camara_item (id_historico_abertura_camara_item, id_historico_abertura_camara,
                                                      id_registro_abate, resultado_classificacao, valor_ph) values
  (1301, 1301, 1000000001301, 'EX', 5.80),
  (1302, 1301, 1000000001301, 'EX', 6.00);
update varno_pec.registro_abate set resultado_classificacao = 'NR' where id_registro_abate = 1000000001302;

insert into varno_pec.motivo_desclassificacao (id_motivo_desclassificacao, descricao) values
  (1301, 'HEMATOMA'), (1302, 'CONTUSAO'), (1303, 'ABSCESSO');
insert into varno_pec.destino_abate_motivo (id_destino_abate, id_motivo_desclassificacao, desclassifica) values
  (1321, 1301, 1), (1321, 1302, 1), (1321, 1303, 0);

-- A quarter returned from the line whose return is still open.
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, quantidade,
                                    codigo_almoxarifado, cancelado, expedido, especie_movimento, liberado)
values (1310, 'R100000000130311', date '2030-06-13', 1301, 49.0, 1, 1301, 0, 0, 'DEV', 0);
