-- Pallets and grouped lots on the carcass entry's plant (order 1502 of table 1501 takes product
-- 1502). Pallet 3501: boxes of 10, 20 and 30 kg of product 1502. Pallet 3502: a box of 1502 and
-- two of 3505, a product outside the family of the order. Production table 1501 groups product
-- 3503 in boxes of 12 and 15 kg (both on pallet 3503) and 20 kg; receiving 3504 groups product
-- 3504 in boxes of 8 and 9 kg. Export receiving 3506 groups product 3506 (counted by the
-- quantity shipped) in boxes of 8 kg x 4, 9 kg x 5 and 5 kg x 3, reserved for sales order 3501:
-- the first and the last for its item 3501, the second for its item 3502. Every box has its
-- entry in the product stock ledger.
-- Loaded before every test: first what an earlier test left goes.
delete from varno_ven.item_pedido_lote where id_item_pedido in (3501, 3502);
delete from varno_ven.item_pedido where id_item_pedido in (3501, 3502);
delete from varno_ven.ordem_venda where id_ordem_venda = 3501;
delete from varno_pec.pesagem_desossa where id_ordem_producao in (1502, 3503);
delete from varno_pcp.ordem_producao where id_ordem_producao = 3503;
delete from varno_pec.pesagem_desossa_log where id_ordem_producao = 1502;
delete from varno_ven.conta_corrente_produto where sequencial_produto in (1502, 3503, 3504, 3505, 3506);
delete from varno_pcp.lote_entrada where sequencial_produto in (3503, 3504, 3505, 3506) or id_lote_entrada between 3501 and 3699;
delete from varno_ven.item_recepcao_produto where id_recepcao_produto in (3504, 3506);
delete from varno_ven.recepcao_produto where id_recepcao_produto in (3504, 3506);
delete from varno_pcp.pallet where id_pallet between 3501 and 3599;
update varno_pcp.tabela_pcp set id_familia = null where id_tabela_pcp = 1501;
delete from varno_pcp.familia_materia_prima where id_familia = 3501;
delete from varno_pcp.familia where id_familia = 3501;
delete from varno_ven.produto where sequencial_produto in (3503, 3504, 3505, 3506);
update varno_ven.produto set sequencial_linha = null, peso_bruto = 10, apuracao_quantidade_expedida = 0
 where sequencial_produto = 1502;
update varno_pcp.linha_producao set bloqueia_materia_prima_vencida = 0 where id_linha_producao = 151;
delete from varno_pcp.historico_bloqueio_lote_entrada where id_lote_entrada between 3501 and 3599;
delete from varno_ven.linha where sequencial_linha = 3501;
update varno.config_varno set utiliza_rendimento = 'S';

insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao, forma_movimentacao, tipo_classificacao,
                               apuracao_quantidade_expedida, peso_bruto, codigo_material) values
  (3503, '3503', 'ACEM AGRUPADO', 'L', 'CSO', 0, 15, null),
  (3504, '3504', 'PEITO RECEBIDO', 'L', 'CSO', 0, 10, null),
  (3505, '3505', 'MUSCULO DE OUTRA FAMILIA', 'L', 'CSO', 0, 10, 3505),
  (3506, '3506', 'PEITO EXPORTACAO', 'L', 'CSO', 1, 10, null);
update varno_ven.produto set codigo_material = 3502 where sequencial_produto = 1502;
-- Order 3503 of table 1501 takes the grouped product 3503.
insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data, data_abate,
                                      quantidade, situacao, codigo_unidade_medida, sequencial_produto)
values (3503, 1, 1501, 1501, current_date, null, 100, 'P', 'UN', 3503);
insert into varno_pcp.familia (id_familia, descricao) values (3501, 'FAMILIA PALLET');
insert into varno_pcp.familia_materia_prima (id_familia, codigo_material) values (3501, 3502);

insert into varno_pcp.pallet (id_pallet, desmontar_automatico) values (3501, 0), (3502, 0), (3503, 0);
insert into varno_ven.recepcao_produto (id_recepcao_produto, tipo_recepcao) values (3504, null), (3506, 'X');
insert into varno_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto)
values (3541, 3504, 3504), (3542, 3504, 3504), (3561, 3506, 3506), (3562, 3506, 3506), (3563, 3506, 3506);
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, quantidade,
                                    codigo_almoxarifado, cancelado, expedido, especie_movimento, liberado, id_pallet,
                                    id_tabela_pcp, id_item_recepcao_produto)
values
  (3511, '350000003511', date '2030-06-13', 1502, 10.000, 1, 1501, 0, 0, 'PRO', 1, 3501, null, null),
  (3512, '350000003512', date '2030-06-13', 1502, 20.000, 1, 1501, 0, 0, 'PRO', 1, 3501, null, null),
  (3513, '350000003513', date '2030-06-13', 1502, 30.000, 1, 1501, 0, 0, 'PRO', 1, 3501, null, null),
  (3521, '350000003521', date '2030-06-13', 1502, 11.000, 1, 1501, 0, 0, 'PRO', 1, 3502, null, null),
  (3522, '350000003522', date '2030-06-13', 3505, 12.000, 1, 1501, 0, 0, 'PRO', 1, 3502, null, null),
  (3523, '350000003523', date '2030-06-13', 3505, 13.000, 1, 1501, 0, 0, 'PRO', 1, 3502, null, null),
  (3531, '350000003531', date '2030-06-11', 3503, 12.000, 1, 1501, 0, 0, 'PRO', 1, 3503, 1501, null),
  (3532, '350000003532', date '2030-06-11', 3503, 15.000, 1, 1501, 0, 0, 'PRO', 1, 3503, 1501, null),
  (3533, '350000003533', date '2030-06-12', 3503, 20.000, 1, 1501, 0, 0, 'PRO', 1, null, 1501, null),
  (3541, '350000003541', date '2030-06-12', 3504, 8.000, 1, 1501, 0, 0, 'REC', 1, null, null, 3541),
  (3542, '350000003542', date '2030-06-12', 3504, 9.000, 1, 1501, 0, 0, 'REC', 1, null, null, 3542),
  (3561, '350000003561', date '2030-06-12', 3506, 8.000, 4, 1501, 0, 0, 'REC', 1, null, null, 3561),
  (3562, '350000003562', date '2030-06-12', 3506, 9.000, 5, 1501, 0, 0, 'REC', 1, null, null, 3562),
  (3563, '350000003563', date '2030-06-12', 3506, 5.000, 3, 1501, 0, 0, 'REC', 1, null, null, 3563);
insert into varno_ven.conta_corrente_produto (operacao, sequencial_produto, peso, id_lote_entrada, historico)
select 'E', l.sequencial_produto, l.peso, l.id_lote_entrada, l.numero_caixa
  from varno_pcp.lote_entrada l where l.id_lote_entrada between 3501 and 3599;
insert into varno_ven.ordem_venda (id_ordem_venda, id_destino_abate) values (3501, null);
insert into varno_ven.item_pedido (id_item_pedido, id_ordem_venda, sequencial_produto, quantidade, peso)
values (3501, 3501, 3506, 10, 20.000), (3502, 3501, 3506, 10, 20.000);
insert into varno_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, id_lote_entrada)
values (3561, 3501, 3561), (3562, 3502, 3562), (3563, 3501, 3563);
select varno_ven.pkg_item_pedido_lote__atualiza_item_pedido(i) from unnest(array[3501, 3502]) i;
