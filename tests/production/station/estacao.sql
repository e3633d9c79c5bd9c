-- The station's tests load this plant into their own database: a deboning line with a started
-- planning table and three orders (one with weighings and a slaughter date, one without
-- weighings, one closed), products with hook-trolley, swing-bar and rod tares, two industrial
-- recipients, the lists of species, typification and quality, and the company's parameters.
-- The tests link their operator to the line and give the operator's permissions.
insert into varno_pcp.procedencia (id_procedencia, descricao) values (61, 'FAZENDA ESTACAO');
insert into varno_pcp.familia (id_familia, descricao) values (61, 'DIANTEIRO');
insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao, tara_gancheira, tara_balancim,
                               utiliza_recipiente_industrial, tara_vara, peso_bruto) values
  (6101, '61', 'ACEM ESTACAO', 1.5, 0.25, 0, 0, 20),
  (6102, '62', 'PALETA ESTACAO', null, null, 0, 0, null),
  (6103, '63', 'CUBOS EM RECIPIENTE', null, null, 1, 0.4, null);

insert into varno_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
                                      forma_entrada_padrao, possui_etapas_producao, codigo_almoxarifado_producao)
values (61, 1, 'LINHA ESTACAO', 'D', 1, 'B', 0, null);

insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, id_familia,
                                  prioridade, operacao, situacao, origem) values
  (6101, 61, 'DESOSSA ESTACAO', current_date, 61, 1, null, 'I', 'P');
insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) values
  (6101, 'A', localtimestamp(0) - interval '2 hours', null);

insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
                                      data_abate, quantidade, situacao, codigo_unidade_medida, sequencial_produto)
values
  (6101, 1, 6101, 61, current_date, current_date - 1, 100, 'P', 'UN', 6101),
  (6102, 1, 6101, 61, current_date, null, 50, 'P', 'KG', 6102),
  (6103, 1, 6101, 61, current_date, null, 10, 'A', 'UN', 6103);

insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, nome_terminal, data_movimento,
                                       peso, numero, sequencial_produto, forma_entrada) values
  (6101, 6101, 'ESTACAO-TESTE', localtimestamp(0) - interval '1 hour', 21.5, 1, 6101, 'B'),
  (6102, 6101, 'ESTACAO-TESTE', localtimestamp(0) - interval '30 minutes', 19.25, 7, 6101, 'A');

insert into varno_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso) values
  (61, '01', 'CAIXA AZUL', 2.1),
  (62, '02', 'CARRINHO DE VARAS', 15.0);

insert into varno_pec.especie_gado (id_especie_gado, descricao) values (61, 'BOVINO ESTACAO')
  on conflict do nothing;
insert into varno_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla) values (61, 'NOVILHO', 'N')
  on conflict do nothing;
insert into varno_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) values (61, 'PRIMEIRA')
  on conflict do nothing;

update varno_pcp.parametros
   set producao_por_local = 0, controla_producao_terminal = 0, pecas_maxima_gancheira = 8,
       tara_fixa_desossa = 0, tara_carretilha = 2.5, tara_gancheira = 1.2
 where codigo_empresa = 1;
