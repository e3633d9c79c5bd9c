-- Carcass, quarter, box and hook-trolley labels at the demo plant: the carcass line has a
-- started table for the domestic market with an order of tips of rump (a carcass piece read by
-- its traceability label and weighed on the scale), an order of boxes of tips weighed from their
-- label (a box label of 12 characters) and hook trolley "G7001" with three boxes of tips, all
-- confirmed from their labels in one go. Hook trolley "G7002" was dismantled yesterday.
insert into varno_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
                                      forma_entrada_padrao, codigo_almoxarifado_producao, localiza_op_said_prod_codbarra,
                                      id_layout_etq_entrada_desossa)
values (15, 1, 'DESOSSA CARCAÇA', 'D', 1, 'A', 10, 1, 1001);
insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario)
values (15, 'operador'), (15, 'supervisor');

insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao, forma_movimentacao, codigo_unidade_medida,
                               peso_bruto)
values
  (1501, '1501', 'PONTA DE AGULHA BOVINA', 'L', 'UN', 12),
  (1502, '1502', 'CAIXA DE PONTA DE AGULHA', 'L', 'UN', 20);

insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, prioridade, operacao,
                                  situacao, origem)
values (1501, 15, 'CARCAÇA - MERCADO INTERNO', current_date, 3, null, 'I', 'P');
insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim, usuario) values
  (1501, 'A', current_date + time '06:00', null, 'supervisor');
insert into varno_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda) values
  (1501, 1501, 1501, null),
  (1502, 1501, 1502, null);
insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
                                      quantidade, situacao, codigo_unidade_medida, sequencial_produto)
values
  (1501, 1, 1501, 3, current_date, 20, 'P', 'UN', 1501),
  (1502, 1, 1501, 3, current_date, 20, 'P', 'UN', 1502);

-- Yesterday's carcasses 1501 and 1502, enabled for the European Union like the plant's others.
insert into varno_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, data_abate, sequencia_abate,
                                      numero_brinco, id_dia, id_idade, id_especie_gado, procedencia_final,
                                      procedencia_final_b, resultado_classificacao) values
  (1000000001501, 1501, 501, current_date - 1, 151, 'BR-076-1501', 1, 1, 1, 3, 3, 'EX'),
  (1000000001502, 1502, 501, current_date - 1, 152, 'BR-076-1502', 1, 1, 1, 3, 3, 'EX');

-- Their pieces in stock as quarters: the tips of rump of sides A and B of carcass 1501 and of
-- side A of carcass 1502 (a traceability label is the box number of its quarter).
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, quantidade, peso,
                                    codigo_almoxarifado, id_endereco_almoxarifado, data_abate, expedido, cancelado,
                                    especie_movimento, liberado, usuario_criacao) values
  (15001, 'R100000000150111', current_date - 1, 1501, 1, 12.300, 10, 101, current_date - 1, 0, 0, 'PRO', 1, 'OPERADOR'),
  (15002, 'R100000000150121', current_date - 1, 1501, 1, 12.100, 10, 101, current_date - 1, 0, 0, 'PRO', 1, 'OPERADOR'),
  (15003, 'R100000000150211', current_date - 1, 1501, 1, 11.900, 10, 101, current_date - 1, 0, 0, 'PRO', 1, 'OPERADOR');
insert into varno_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, id_carcaca_pesagem, banda, tipo_peca) values
  (15001, 15001, 1000000001501, 1501, 1, 1),
  (15002, 15002, 1000000001501, 1501, 2, 1),
  (15003, 15003, 1000000001502, 1502, 1, 1);

-- Box labels of 12 characters are their own box numbers.
insert into varno_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) values
  (1501, 12, 'CAIXA 12 POSIÇÕES');
insert into varno_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,
                                                    coluna_relacionada, posicao, qtd_digitos) values
  (1501, 1501, 'NUMERO_CAIXA', 1, 12);

-- Boxes of tips: one on its own and three hung on hook trolley 7001; one on the dismantled 7002.
insert into varno_pcp.gancheira (id_gancheira, data_desmontagem, usuario_desmontagem) values
  ('7001', null, null),
  ('7002', current_date - 1 + time '16:40', 'SUPERVISOR');
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, quantidade, peso,
                                    codigo_almoxarifado, id_endereco_almoxarifado, expedido, cancelado,
                                    especie_movimento, liberado, usuario_criacao, id_gancheira, codigo_sif) values
  (15011, '150000000011', current_date, 1502, 1, 18.250, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', null, '2345'),
  (15021, '150000000021', current_date, 1502, 1, 19.400, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', '7001', '2345'),
  (15022, '150000000022', current_date, 1502, 1, 18.900, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', '7001', '2345'),
  (15023, '150000000023', current_date, 1502, 1, 19.150, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', '7001', '2345'),
  (15031, '150000000031', current_date, 1502, 1, 20.050, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', '7002', '2345');

-- The headless demo reads these labels on every run: their weighings go and their units come
-- back in stock (a removed weighing gives its carcass piece back).
create function public.demo_repoe_etiquetas_carcaca() returns void language sql as $$
  delete from varno_pec.registro_capote
   where id_pesagem_desossa in (select id_pesagem_desossa from varno_pec.pesagem_desossa
                                 where id_ordem_producao in (1501, 1502));
  delete from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502);
  update varno_pcp.lote_entrada set cancelado = 0, data_cancelamento = null, usuario_cancelamento = null
   where id_lote_entrada between 15001 and 15031;
$$;
