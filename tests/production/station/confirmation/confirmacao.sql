-- The confirmation's tests load this plant into their own database: a deboning line with a
-- started planning table and its orders, products (one quartered automatically, one weighed as
-- a carcass cap), a warehouse, stock units to consume (one of them shipped) and the company's
-- label numbering and weight limits. The tests link their operator to the line.
insert into varno_pcp.procedencia (id_procedencia, descricao) values (81, 'FAZENDA CONFIRMA');
insert into varno_pcp.familia (id_familia, descricao) values (81, 'TRASEIRO');
insert into varno_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) values (81, 'CAMARA 81', 1);
insert into varno_ven.embalagem (id_embalagem, descricao, peso) values (81, 'SACO', 0.05), (82, 'CAIXA', 1.2);
insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto, codigo_material,
                               embalagem_individual, embalagem_coletiva, dias_validade, capote) values
  (8101, '81', 'PICANHA CONFIRMA', 20, 81, 81, 82, 30, 0),
  (8102, '82', 'QUARTO AUTOMATICO', 20, 82, 81, 82, 10, 0),
  (8103, '83', 'CAPOTE CONFIRMA', 20, 83, null, null, 5, 1),
  (8104, '84', 'FORA DA FAMILIA', 20, 84, null, null, 5, 0);
insert into varno_pcp.familia_materia_prima (id_familia, codigo_material) values (81, 81), (81, 82), (81, 83);
insert into varno_pcp.regra_quarteio_automatico (sequencial_produto) values (8102);

insert into varno_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
                                      forma_entrada_padrao, possui_etapas_producao, codigo_almoxarifado_producao)
values (81, 1, 'LINHA CONFIRMA', 'D', 1, 'B', 0, 81);

insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, id_familia,
                                  prioridade, operacao, situacao, origem) values
  (8101, 81, 'DESOSSA CONFIRMA', current_date, 81, 1, null, 'I', 'P');
insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) values
  (8101, 'A', localtimestamp(0) - interval '2 hours', null);

insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
                                      data_abate, quantidade, situacao, codigo_unidade_medida, sequencial_produto)
values
  (8101, 1, 8101, 81, current_date, null, 1000, 'P', 'KG', 8101),
  (8102, 1, 8101, 81, current_date, null, 1000, 'P', 'KG', 8102);
insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, nome_terminal, data_movimento,
                                       peso, numero, sequencial_produto, forma_entrada) values
  (8101, 8101, 'ESTACAO-TESTE', localtimestamp(0) - interval '1 hour', 21.5, 4, 8101, 'B');

-- Stock units 8101 to 8199 in the line's warehouse; 8190 is shipped.
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
                                    codigo_almoxarifado, cancelado, expedido, data_producao)
select n, lpad(n::text, 11, '0'), 8101, 10, 1, 81, 0, case when n = 8190 then 1 else 0 end, current_date
  from generate_series(8101, 8199) as n;

insert into varno_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)
values (1, null, 1)
on conflict (codigo_empresa) do update set formato_numero_caixa = null, imprime_empresa = 1;
update varno_pcp.parametros
   set limite_peso_minimo = 80, limite_peso_maximo = 20, pecas_maxima_gancheira = 8
 where codigo_empresa = 1;
