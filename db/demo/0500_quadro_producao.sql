-- The production-entry board of the demo plant: deboning lines (type 'D'), a line of
-- industrialised products (type 'I') and a tripe line (type 'T'); planning tables and orders
-- programmed for the day the demo database is built, some started by production control, some
-- only programmed, one deactivated; weighings already made; the company works with production
-- locations (the operator weighs in room 1) and records production stops.

update varno_pcp.linha_producao
   set forma_entrada_padrao = 'A', exibir_qntd_prog_ent_prod = 1, gera_materia_prima_produto = 1,
       id_layout_etq_entrada_desossa = 1
 where id_linha_producao in (1, 2);

insert into varno_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
                                      forma_entrada_padrao, exibir_qntd_prog_ent_prod, gera_materia_prima_produto)
values
  (3, 1, 'INDUSTRIALIZADOS - EMBUTIDOS', 'I', 1, 'A', 1, 0),
  (4, 1, 'TRIPARIA', 'T', 1, 'A', 0, 0);

insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario)
select l.id_linha_producao, u.usuario
  from varno_pcp.linha_producao l
 cross join (values ('operador'), ('supervisor')) as u (usuario)
 where l.id_linha_producao in (1, 2, 3, 4);

insert into varno_pcp.parametros (codigo_empresa, utiliza_controle_paradas, tempo_ocioso_ctrl_paradas,
                                  producao_por_local, controla_producao_terminal)
values (1, 1, 10, 1, 0)
on conflict (codigo_empresa) do update set producao_por_local = 1, controla_producao_terminal = 0;

insert into varno_pcp.local_producao (id_local_producao, codigo_empresa, descricao) values
  (1, 1, 'SALA DE DESOSSA 1'),
  (2, 1, 'SALA DE DESOSSA 2');
insert into varno_pcp.local_producao_usuario (id_local_producao_usuario, id_parametros, usuario, id_local_producao)
select v.id, p.id_parametros, v.usuario, v.local
  from varno_pcp.parametros p
 cross join (values (1, 'operador', 1), (2, 'supervisor', 2)) as v (id, usuario, local)
 where p.codigo_empresa = 1;

insert into varno_pcp.procedencia (id_procedencia, descricao) values
  (1, 'FAZENDA SANTA RITA - GO'),
  (2, 'FAZENDA BOA ESPERANÇA - MT'),
  (3, 'CONFINAMENTO VALE VERDE');
insert into varno_pcp.familia (id_familia, descricao) values
  (1, 'CORTES DIANTEIROS'),
  (2, 'CORTES TRASEIROS'),
  (3, 'EMBUTIDOS'),
  (4, 'MIÚDOS');
insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao) values
  (501, '1001', 'ACÉM BOVINO'),
  (502, '1002', 'PALETA BOVINA'),
  (503, '1003', 'PEITO BOVINO'),
  (504, '1004', 'MÚSCULO DIANTEIRO'),
  (511, '2001', 'PICANHA BOVINA'),
  (512, '2002', 'CONTRAFILÉ BOVINO'),
  (513, '2003', 'ALCATRA BOVINA'),
  (521, '3001', 'LINGUIÇA TOSCANA'),
  (522, '3002', 'SALSICHA HOT DOG'),
  (523, '3003', 'HAMBÚRGUER BOVINO'),
  (531, '4001', 'BUCHO BOVINO'),
  (532, '4002', 'TRIPA GROSSA');
insert into varno_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao) values
  (501, 'EXP-UE-01', 'LOTE EXPORTAÇÃO UNIÃO EUROPEIA');

-- Planning tables of today. SITUACAO 'I' started by production control, 'P' programmed.
insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, id_familia,
                                  prioridade, operacao, situacao) values
  (501, 1, 'DIANTEIRO - MERCADO INTERNO', current_date, 1, 1, null, 'I'),
  (502, 1, 'DIANTEIRO - EXPORTAÇÃO', current_date, 1, 2, null, 'P'),
  (511, 2, 'TRASEIRO - CORTES NOBRES', current_date, 2, 1, null, 'I'),
  (521, 3, 'LINGUIÇAS', current_date, 3, 1, null, 'I'),
  (522, 3, 'SALSICHAS', current_date, 3, 2, null, 'P'),
  (523, 3, 'HAMBÚRGUERES', current_date, 3, 3, null, 'I'),
  (531, 4, 'TRIPARIA - RECEBIMENTO', current_date, 4, 1, 'R', 'I'),
  (532, 4, 'TRIPARIA - CONSUMO INTERNO', current_date, 4, 2, 'C', 'I');

insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim, usuario) values
  (501, 'A', current_date + time '06:00', null, 'supervisor'),
  (511, 'A', current_date + time '06:00', null, 'supervisor'),
  (521, 'A', current_date + time '06:30', null, 'supervisor'),
  (523, 'A', current_date + time '06:30', current_date + time '07:10', 'supervisor'),
  (523, 'D', current_date + time '07:10', current_date + time '07:10', 'supervisor'),
  (531, 'A', current_date + time '06:00', null, 'supervisor'),
  (532, 'A', current_date + time '06:00', null, 'supervisor');

insert into varno_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda) values
  (501, 502, 502, 88017);

insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
                                      data_abate, quantidade, situacao, placa, codigo_unidade_medida,
                                      observacao, sequencial_produto, id_parametro_lote) values
  (5001, 1, 501, 1, current_date, current_date - 1, 420, 'P', 'QRS4B21', 'UN', 'Caixas de 20 kg, etiqueta mercado interno.', 501, null),
  (5002, 1, 501, 1, current_date, current_date - 1, 3600, 'P', 'QRS4B21', 'KG', null, 502, null),
  (5003, 1, 501, 2, current_date, current_date - 1, 180, 'P', 'JKL7C55', 'UN', null, 503, null),
  (5004, 1, 501, 2, current_date, current_date - 1, 95, 'A', 'JKL7C55', 'UN', 'Encerrada pelo supervisor.', 504, null),
  (5005, 1, 502, 3, current_date, current_date - 1, 250, 'P', 'MNO2D83', 'UN', 'Exportação UE: conferir lacres.', 501, 501),
  (5006, 1, 502, 3, current_date, current_date - 1, 1800, 'P', 'MNO2D83', 'KG', null, 502, 501),
  (5011, 1, 511, 1, current_date, current_date - 1, 160, 'P', 'QRS4B21', 'UN', null, 511, null),
  (5012, 1, 511, 1, current_date, current_date - 1, 2400, 'P', 'QRS4B21', 'KG', null, 512, null),
  (5021, 1, 521, 3, current_date, null, 1500, 'P', null, 'KG', null, 521, null),
  (5022, 1, 521, 3, current_date, null, 800, 'P', null, 'KG', null, 523, null),
  (5023, 1, 522, 3, current_date, null, 1200, 'P', null, 'KG', null, 522, null),
  (5024, 1, 523, 3, current_date, null, 600, 'P', null, 'KG', null, 523, null),
  (5031, 1, 531, 2, current_date, null, 300, 'P', null, 'UN', null, 531, null),
  (5032, 1, 531, 2, current_date, null, 200, 'P', null, 'UN', null, 532, null),
  (5033, 1, 532, 2, current_date, null, 100, 'P', null, 'UN', null, 532, null);

-- Weighings made this morning in room 1 (and a few in room 2, which the operator's board does
-- not count).
insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, nome_terminal, data_movimento,
                                       peso, id_local_producao)
select 50000 + row_number() over (order by o.ordem, n), o.ordem, 'DESOSSA-01',
       current_date + time '06:15' + n * interval '40 seconds',
       round(o.base + (n % 7) * 0.35, 3), o.local
  from (values (5001, 212, 19.5, 1), (5002, 96, 24.8, 1), (5003, 41, 17.2, 1), (5004, 95, 15.1, 1),
               (5003, 12, 17.0, 2), (5011, 58, 6.4, 1), (5012, 77, 21.3, 1), (5021, 64, 12.0, 1),
               (5022, 30, 9.8, 1), (5024, 18, 10.4, 1), (5031, 25, 4.1, 1)) as o (ordem, quantidade, base, local)
 cross join lateral generate_series(1, o.quantidade) as n;
