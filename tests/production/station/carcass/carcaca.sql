-- The carcass label entry tests load this plant into their own database: two carcasses whose
-- pieces are quartered automatically when weighed (their product's rule, an active
-- hanging-rail table), a carcass side in stock as a quarter (its traceability label is its box
-- number), and hook trolleys of boxes: one whole, one with a box of another inspection number
-- (SIF), one with a box of no weight, one dismantled. Quarter labels are printed at the
-- station, so traceability labels are weighed there.
update varno.config_varno set imprimir_etq_quarteio = 1, gerar_estoque_abate = 'X';
update varno_pcp.parametros set pecas_maxima_gancheira = 10, data_abate_mercado_destino = 0, tipo_mov_quarteio_entrada = 701
 where codigo_empresa = 1;
insert into varno_mat.tipo_movimentacao (id_tipo_movimentacao, descricao, especie_relacionada)
values (701, 'ENTRADA QUARTEIO CARCACA', 'BOV');

insert into varno_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa, devolucao) values
  (1501, 'CAMARA CARCACA', 1, 0);

insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao, forma_movimentacao, tipo_classificacao,
                               apuracao_quantidade_expedida, peso_bruto) values
  (1501, '1501', 'QUARTO TRASEIRO CARCACA', 'L', 'CSO', 0, 50),
  (1502, '1502', 'PALETA GANCHEIRA', 'L', 'CSO', 0, 10);

insert into varno_pec.lote_abate (id_lote_abate, numero_lote, sequencia, data_abate) values
  (1501, 'L1501', 1, date '2030-06-13');
insert into varno_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, data_abate, sequencia_abate)
values
  (1000000001501, 15001, 1501, date '2030-06-13', 1),
  (1000000001502, 15002, 1501, date '2030-06-13', 2),
  (1000000001503, 15003, 1501, date '2030-06-13', 3);

-- Product 1501 is quartered automatically; side B of carcass 1503 is in stock as a quarter.
insert into varno_pcp.regra_quarteio_automatico (sequencial_produto, ativo) values (1501, 1);
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, quantidade,
                                    codigo_almoxarifado, cancelado, expedido, especie_movimento, liberado)
values (1504, 'R100000000150321', date '2030-06-13', 1501, 48.7, 1, 1501, 0, 0, 'PRO', 1);
insert into varno_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, id_carcaca_pesagem, banda, tipo_peca)
values (1504, 1504, 1000000001503, 15003, 2, 1);

-- Box labels of 12 characters are their own box numbers.
insert into varno_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) values
  (1501, 12, 'CAIXA DE GANCHEIRA');
insert into varno_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,
                                                    coluna_relacionada, posicao, qtd_digitos) values
  (1501, 1501, 'NUMERO_CAIXA', 1, 12);

-- A box on its own (1551) and hook trolleys 1501 (three good boxes), 1502 (its third box of another SIF), 1503 (its third
-- box without weight) and 1504 (dismantled).
insert into varno_pcp.gancheira (id_gancheira, data_desmontagem, usuario_desmontagem) values
  ('1501', null, null),
  ('1502', null, null),
  ('1503', null, null),
  ('1504', timestamp '2030-06-12 10:30', 'MARIA');
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, quantidade,
                                    codigo_almoxarifado, cancelado, expedido, especie_movimento, liberado, id_gancheira,
                                    codigo_sif)
values
  (1511, '150000001511', date '2030-06-13', 1502, 10.100, 1, 1501, 0, 0, 'PRO', 1, '1501', '1234'),
  (1512, '150000001512', date '2030-06-13', 1502, 10.200, 1, 1501, 0, 0, 'PRO', 1, '1501', '1234'),
  (1513, '150000001513', date '2030-06-13', 1502, 10.300, 1, 1501, 0, 0, 'PRO', 1, '1501', null),
  (1521, '150000001521', date '2030-06-13', 1502, 11.100, 1, 1501, 0, 0, 'PRO', 1, '1502', '1234'),
  (1522, '150000001522', date '2030-06-13', 1502, 11.200, 1, 1501, 0, 0, 'PRO', 1, '1502', '1234'),
  (1523, '150000001523', date '2030-06-13', 1502, 11.300, 1, 1501, 0, 0, 'PRO', 1, '1502', '9999'),
  (1531, '150000001531', date '2030-06-13', 1502, 12.100, 1, 1501, 0, 0, 'PRO', 1, '1503', null),
  (1532, '150000001532', date '2030-06-13', 1502, 12.200, 1, 1501, 0, 0, 'PRO', 1, '1503', null),
  (1533, '150000001533', date '2030-06-13', 1502, 0, 1, 1501, 0, 0, 'PRO', 1, '1503', null),
  (1541, '150000001541', date '2030-06-13', 1502, 13.100, 1, 1501, 0, 0, 'PRO', 1, '1504', null),
  (1551, '150000001551', date '2030-06-13', 1502, 14.100, 1, 1501, 0, 0, 'PRO', 1, null, null);

-- A deboning line with a started planning table of today: order 1501 takes the quarters
-- (product 1501), order 1502 the boxes of the hook trolleys (product 1502).
insert into varno_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
                                      forma_entrada_padrao, possui_etapas_producao, codigo_almoxarifado_producao,
                                      permitir_subst_mp_ent_prod)
values (151, 1, 'LINHA CARCACA', 'D', 1, 'A', 0, 1501, 0);
insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, prioridade, operacao,
                                  situacao, origem) values
  (1501, 151, 'DESOSSA CARCACA', current_date, 1, null, 'I', 'P');
insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) values
  (1501, 'A', localtimestamp(0) - interval '2 hours', null);
insert into varno_pcp.procedencia (id_procedencia, descricao) values (1501, 'FAZENDA CARCACA');
insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data, data_abate,
                                      quantidade, situacao, codigo_unidade_medida, sequencial_produto)
values
  (1501, 1, 1501, 1501, current_date, null, 100, 'P', 'UN', 1501),
  (1502, 1, 1501, 1501, current_date, null, 100, 'P', 'UN', 1502);

-- The company's active hanging-rail table, on a line of its own.
insert into varno_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa)
values (152, 1, 'TENDAL CARCACA', 'T', 1);
insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, prioridade, situacao,
                                  origem) values
  (1509, 152, 'TENDAL CARCACA', current_date, 1, 'I', 'T');
insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) values
  (1509, 'A', localtimestamp(0) - interval '2 hours', null);

-- Pallets taken apart by themselves when one of their boxes is read: 1901 (its box 1901 of
-- another SIF, refused), 1902 (a good box) and 1903 (a box weighed again on the scale).
insert into varno_pcp.pallet (id_pallet, desmontar_automatico) values (1901, 1), (1902, 1), (1903, 1);
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, quantidade,
                                    codigo_almoxarifado, cancelado, expedido, especie_movimento, liberado, id_pallet,
                                    codigo_sif)
values
  (1901, '190000001901', date '2030-06-13', 1502, 15.100, 1, 1501, 0, 0, 'PRO', 1, 1901, '9999'),
  (1902, '190000001902', date '2030-06-13', 1502, 15.200, 1, 1501, 0, 0, 'PRO', 1, 1901, '1234'),
  (1903, '190000001903', date '2030-06-13', 1502, 15.300, 1, 1501, 0, 0, 'PRO', 1, 1902, '1234'),
  (1904, '190000001904', date '2030-06-13', 1502, 15.400, 1, 1501, 0, 0, 'PRO', 1, 1902, null),
  (1905, '190000001905', date '2030-06-13', 1502, 15.500, 1, 1501, 0, 0, 'PRO', 1, 1903, null);

-- A quarter in stock of a product that is not quartered automatically (order 1903): side A,
-- piece 2 of carcass 1503.
insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao, forma_movimentacao, tipo_classificacao,
                               apuracao_quantidade_expedida, peso_bruto) values
  (1904, '1904', 'QUARTO DIANTEIRO ESTOQUE', 'L', 'CSO', 0, 50),
  (1903, '1903', 'PALETA DE ONTEM', 'L', 'CSO', 0, 10);
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, quantidade,
                                    codigo_almoxarifado, cancelado, expedido, especie_movimento, liberado)
values (1910, 'R100000000150312', date '2030-06-13', 1904, 47.5, 1, 1501, 0, 0, 'PRO', 1),
       (1920, '190000001920', date '2030-06-13', 1903, 9.500, 1, 1501, 0, 0, 'PRO', 1);
insert into varno_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, id_carcaca_pesagem, banda, tipo_peca)
values (1910, 1910, 1000000001503, 15003, 1, 2);
-- Order 1903 takes that quarter; order 1904 (of yesterday, in the same planning table) takes
-- the product of box 1920, whose labels stand by their own weight.
insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data, data_abate,
                                      quantidade, situacao, codigo_unidade_medida, sequencial_produto,
                                      ignora_pesagem_conferencia)
values
  (1903, 1, 1501, 1501, current_date, null, 100, 'P', 'UN', 1904, 0),
  (1904, 1, 1501, 1501, current_date - 1, null, 100, 'P', 'UN', 1903, 1);

-- The label of a registered box: the box number of the latest weighing.
insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, data_utilizacao, sql) values
  (1901, 'CAIXA DA GANCHEIRA', 1, 0, timestamp '2026-01-05 08:00',
   'select :LOTE as "LOTE", :DATA_PRODUCAO::date as "PRODUCAO", :DATA_ABATE::date as "ABATE", :DIA as "DIA",
           (select le.numero_caixa from varno_pec.pesagem_desossa p
              join varno_pcp.lote_entrada le on le.id_lote_entrada = p.id_lote_entrada
             order by p.id_pesagem_desossa desc limit 1) as "CAIXA"');
insert into varno_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values
  (190101, 1901, 1, 0);
insert into varno_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato,
                                        tamanho, conteudo, nome) values
  (1901001, 190101, 1, 'C', null, null, '^XA^FD', 'inicio'),
  (1901002, 190101, 2, 'V', null, null, 'CAIXA', 'caixa'),
  (1901003, 190101, 3, 'C', null, null, '^FS^XZ', 'fim');

-- Boxes of the automatically quartered product that are no quarter: 1545 of this plant, 1546 a
-- composite supplier's box (its receiving item names the product it was made of).
insert into varno_ven.recepcao_produto (id_recepcao_produto) values (1546);
insert into varno_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto,
                                             sequencial_produto_origem) values
  (1546, 1546, 1501, 1502);
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, quantidade,
                                    codigo_almoxarifado, cancelado, expedido, especie_movimento, liberado,
                                    tipo_movimento, id_item_recepcao_produto, id_linha_producao)
values
  (1545, '150000001545', date '2030-06-13', 1501, 30.200, 1, 1501, 0, 0, 'PRO', 1, 701, null, null),
  (1546, '150000001546', date '2030-06-13', 1501, 31.400, 1, 1501, 0, 0, 'REC', 1, 701, 1546, 151);
