-- The weighing station of the demo plant (line 1, DESOSSA DIANTEIRO): the operators' weighing
-- permissions, the company's station parameters, typifications, lot parameters of the morning's
-- species for both logins, industrial recipients and the product weighed in them, hook-trolley
-- and swing-bar tares, label numbering, the line's warehouse with its storage addresses, the
-- slaughter destinations of the export order, and the morning's weighings completed with their
-- form of entry, typification, lot and operator.
insert into varno_rh.funcionario (id_funcionario, nome, username, permite_pesagem_desossa_manual,
                                  pesagem_desossa_manual, permitir_pesagem_desossa_aut, pesagem_desossa_leitor) values
  (1, 'JOÃO OPERADOR DA SILVA', 'operador', 1, 1, 1, 1),
  (2, 'MARIA SUPERVISORA SOUZA', 'supervisor', 1, 1, 1, 1);

update varno_fis.empresa set sif = '2345' where codigo_empresa = 1;

insert into varno_mat.tipo_movimentacao (id_tipo_movimentacao, descricao, especie_relacionada)
values (701, 'ENTRADA DE QUARTEIO', 'BOV')
on conflict (id_tipo_movimentacao) do nothing;

update varno_pcp.parametros
   set hora_inicio_dia = time '05:00', limite_peso_minimo = 0.5, limite_peso_maximo = 60,
       pecas_maxima_gancheira = 10, tipo_mov_quarteio_entrada = 701, utiliza_quebra_frio_desossa = 0,
       data_abate_mercado_destino = 0, exige_produto_materia_prima_op = 0, utiliza_controle_producao = 0,
       tara_fixa_desossa = 0, tara_carretilha = 3.3, tara_gancheira = 1.5
 where codigo_empresa = 1;
insert into varno_pec.parametros (codigo_empresa, habilitado_ue) values (1, 1);
insert into varno_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)
values (1, '0000000000', 0);

-- Warehouses: the deboning room's production warehouse with its storage addresses, and the
-- returns warehouse of the sales parameters.
insert into varno_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa, devolucao) values
  (10, 'CÂMARA DE PRODUTO ACABADO', 1, 0),
  (90, 'DEVOLUÇÕES DA DESOSSA', 1, 1);
insert into varno_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao) values
  (101, 10, 'CÂMARA 01 - RUA A'),
  (102, 10, 'CÂMARA 01 - RUA B'),
  (103, 10, 'CÂMARA 02 - RUA A'),
  (901, 90, 'DEVOLUÇÃO - PALETE 1');
insert into varno_ven.parametros (codigo_empresa, almoxarifado_devolucao) values (1, 90);
update varno_pcp.linha_producao
   set codigo_almoxarifado_producao = 10, id_endereco_almoxarifado = 101
 where id_linha_producao in (1, 2);

insert into varno_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto, sigla) values
  (1, 'NOVILHO PRECOCE', 0, 'NP'),
  (2, 'BOI', 0, 'B'),
  (3, 'VACA', 3.5, 'V');

-- Lot parameters of the company, allowed for both species, both logins and the front and hind
-- cuts families.
update varno_pcp.parametro_lote set codigo_empresa = 1 where id_parametro_lote = 501;
insert into varno_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa) values
  (502, 'MI-01', 'LOTE MERCADO INTERNO', 1);
insert into varno_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado)
select l.id, e.id_especie_gado from (values (501), (502)) as l (id) cross join varno_pec.especie_gado e;
insert into varno_pcp.parametro_lote_usuario (id_parametro_lote, usuario)
select l.id, u.usuario from (values (501), (502)) as l (id) cross join (values ('operador'), ('supervisor')) as u (usuario);
insert into varno_pcp.familia_lote (id_parametro_lote, id_familia) values (501, 1), (502, 1), (502, 2);

-- Industrial recipients; the brisket is weighed in them, on rods of 0.5 kg.
insert into varno_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso) values
  (1, 'CAR-01', 'CARRINHO INOX COM VARAS', 18.500),
  (2, 'CX-60', 'CAIXA PLÁSTICA 60 L', 2.150);

-- Units, average weights and tares of the products.
update varno_ven.produto p
   set codigo_unidade_medida = v.unidade, peso_bruto = v.peso_bruto, tara_gancheira = v.gancheira,
       tara_balancim = v.balancim, tara_vara = v.vara, utiliza_recipiente_industrial = v.recipiente
  from (values ('1001', 'UN', 20.0, 1.5, 0.25, null, 0),
               ('1002', 'KG', 25.0, 1.8, null, null, 0),
               ('1003', 'UN', 17.5, null, null, 0.5, 1),
               ('1004', 'UN', 15.0, null, 0.25, null, 0),
               ('2001', 'UN', 6.5, 1.5, null, null, 0),
               ('2002', 'KG', 21.0, 1.5, 0.25, null, 0)) as v (codigo, unidade, peso_bruto, gancheira, balancim, vara, recipiente)
 where p.codigo_produto = v.codigo;

-- The deboning tables are programmed by planning (origin 'P'), so the station shows the day's
-- totals too.
update varno_pcp.tabela_pcp set origem = 'P' where id_tabela_pcp in (501, 502, 511);

-- Slaughter destinations: the export order of table 502 goes to the European Union; the items
-- without a sales order go to the domestic market.
insert into varno_pec.destino_abate (id_destino_abate, descricao, tipo_destino, mercado_interno, data_abate, ph,
                                     tempo_maturacao, classificado_abate, imprime_etiqueta, layout_etiqueta,
                                     quantidade_tempo, modelo_rastreabilidade, exigencia_cronologia,
                                     mes_minino_cronologia, mes_maximo_cronologia, minimo_ph, limite_ph,
                                     minimo_ph_maturado, limite_ph_maturado) values
  (1, 'UNIÃO EUROPEIA - COTA HILTON', 'E', 0, 1, 1, 1, 1, 1, 1, 24, 'S', 1, 0, 30, 5.50, 5.80, 5.40, 6.00),
  (2, 'MERCADO INTERNO', 'D', 1, 0, 0, 0, 0, 0, null, 0, 'N', 0, null, null, null, null, null, null);
insert into varno_ven.ordem_venda (id_ordem_venda, id_destino_abate) values (88017, 1);
insert into varno_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda) values
  (502, 501, 501, null),
  (503, 501, 503, null);

-- The morning's weighings of line 1: the operator, the typification, the form of entry (most
-- from the reader and the scale, some by hand, the first of each order by the scale alone), the
-- traceability label read and, for the brisket, the recipient with its rods.
update varno_pec.pesagem_desossa p
   set usuario = 'operador',
       id_tipificacao_gado = 1 + p.id_pesagem_desossa % 3,
       id_parametro_lote = o.id_parametro_lote,
       forma_entrada = case when p.numero = 1 then 'B' when p.id_pesagem_desossa % 9 = 0 then 'M' else 'A' end,
       etiqueta_rastreabilidade = case when p.numero > 1 and p.id_pesagem_desossa % 9 <> 0
                                       then 'R' || lpad((1000000 + p.id_pesagem_desossa)::text, 13, '0')
                                            || case when p.id_pesagem_desossa % 2 = 0 then 'A' else 'B' end || '1' end,
       id_recipiente_industrial = case when o.sequencial_produto = 503 then 1 + p.id_pesagem_desossa % 2 end,
       peso_recipiente = case when o.sequencial_produto = 503
                              then case when p.id_pesagem_desossa % 2 = 0 then 18.500 else 2.150 end end,
       qtde_vara = case when o.sequencial_produto = 503 and p.id_pesagem_desossa % 2 = 0 then 4 end,
       tara_total_vara = case when o.sequencial_produto = 503 and p.id_pesagem_desossa % 2 = 0 then 2.000 end
  from varno_pcp.ordem_producao o
 where o.id_ordem_producao = p.id_ordem_producao
   and p.id_pesagem_desossa between 50001 and 59999;
