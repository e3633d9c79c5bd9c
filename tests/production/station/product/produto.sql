-- The product and lot entry tests load this plant into their own database: a line with a
-- started planning table of family 111 whose two orders take products 1101 and 1102, and a
-- second table whose order has no product; products of the family, compositions (one
-- component, shipping-list, two components), substitutes of a technical-sheet item inside and
-- outside the family, a product of nothing; lots of the family, of another family and of
-- another user; two species, only the first with weight classes.
insert into varno_pcp.procedencia (id_procedencia, descricao) values (111, 'FAZENDA PRODUTO');
insert into varno_pcp.familia (id_familia, descricao) values (111, 'FAMILIA PRODUTO'), (112, 'OUTRA FAMILIA');

insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, tara_carretilha,
                               tara_gancheira, tara_balancim, peso_bruto, romaneio_composicao, id_ficha_tecnica)
values
  (1101, '1101', 'ACEM PRODUTO', 11001, 3.3, 1.5, 0.25, 20, 0, null),
  (1102, '1102', 'PALETA PRODUTO', 11002, null, null, null, 10, 0, null),
  (1103, '1103', 'COXAO DA FAMILIA', 11003, 0, 0, 0, null, 0, null),
  (1104, '1104', 'COMPOSTO DE PALETA', 11004, null, null, null, null, 0, null),
  (1105, '1105', 'ROMANEIO DE PALETA', 11005, null, null, null, null, 1, null),
  (1106, '1106', 'COMPOSTO DE DOIS', 11006, null, null, null, null, 0, null),
  (1107, '1107', 'SUBSTITUTO DA FAMILIA', 11007, null, null, null, null, 0, null),
  (1108, '1108', 'PRODUTO AVULSO', 11008, null, null, null, null, 0, null),
  (1109, '1109', 'SUBSTITUTO FORA DA FAMILIA', 11009, null, null, null, null, 0, null),
  (1110, '1110', 'PRODUTO PLANEJADO', 11010, null, null, null, null, 0, 111);
insert into varno_ven.composicao (sequencial_produto, sequencial_produto_filho) values
  (1104, 1102), (1105, 1102), (1106, 1101), (1106, 1102);
insert into varno_pcp.familia_materia_prima (id_familia, codigo_material) values
  (111, 11001), (111, 11003), (111, 11007), (112, 11002);
insert into varno_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, alteracao_producao)
values (1101, 111, 11001, 1), (1102, 111, 11002, 0);
insert into varno_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item, codigo_material) values
  (1101, 11007), (1101, 11009), (1102, 11008);

insert into varno_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
                                      forma_entrada_padrao, possui_etapas_producao, codigo_almoxarifado_producao,
                                      permitir_subst_mp_ent_prod)
values (111, 1, 'LINHA PRODUTO', 'D', 1, 'B', 0, null, 0);

insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, id_familia,
                                  prioridade, operacao, situacao, origem) values
  (1101, 111, 'DESOSSA PRODUTO', current_date, 111, 1, null, 'I', 'P'),
  (1102, 111, 'DESOSSA SEM PRODUTO', current_date, 111, 2, null, 'I', 'P');
insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) values
  (1101, 'A', localtimestamp(0) - interval '2 hours', null),
  (1102, 'A', localtimestamp(0) - interval '2 hours', null);
insert into varno_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) values (1101, 1101, 1110);

insert into varno_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, operacao) values
  (1101, '1101', 'LOTE DA FAMILIA', 1, 'D', 'E'),
  (1102, '1102', 'LOTE DE OUTRA FAMILIA', 1, 'D', 'E'),
  (1103, '1103', 'LOTE DE OUTRO USUARIO', 1, 'D', 'E'),
  (1104, '0001104', 'LOTE BUBALINO', 1, 'D', 'E'),
  (1105, '1105', 'LOTE DE OUTRA EMPRESA', 2, 'D', 'E');
insert into varno_pcp.familia_lote (id_parametro_lote, id_familia) values
  (1101, 111), (1102, 112), (1103, 111), (1104, 111), (1105, 111);
insert into varno_pec.especie_gado (id_especie_gado, descricao) values (111, 'BOVINO PRODUTO'), (112, 'BUBALINO PRODUTO');
insert into varno_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado) values
  (1101, 111), (1102, 111), (1103, 111), (1104, 112), (1105, 111);
insert into varno_pec.classificacao_pesagem (id_classificacao_pesagem, id_especie_gado, descricao, peso_inicial, peso_final)
values (1101, 111, 'ATE 20 KG', 0, 20);

insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
                                      data_abate, quantidade, situacao, codigo_unidade_medida, sequencial_produto,
                                      id_parametro_lote)
values
  (1101, 1, 1101, 111, current_date, null, 100, 'P', 'UN', 1101, 1101),
  (1102, 1, 1101, 111, current_date, null, 50, 'P', 'KG', 1102, null),
  (1103, 1, 1102, 111, current_date, null, 10, 'P', 'UN', null, null);

update varno_pcp.parametros
   set producao_por_local = 0, controla_producao_terminal = 0, tara_fixa_desossa = 0, tara_carretilha = 2.5,
       tara_gancheira = 1.2, limite_peso_minimo = 80
 where codigo_empresa = 1;
