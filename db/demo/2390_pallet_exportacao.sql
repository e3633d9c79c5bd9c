-- An export receiving at the carcass line: receiving 2355 (type 'X') brought three boxes of tips
-- of rump (product 1501) of 6, 8 and 5 kg, all reserved for item 2355 of sales order 2355 (the
-- European Union). Its grouped lot RP00000235500001501 is weighed once like receiving 2354's:
-- the boxes merged into the weighed box and the rest leave the sales-order item, whose attached
-- quantity and weight drop to what is still reserved.
insert into varno_ven.recepcao_produto (id_recepcao_produto, tipo_recepcao) values (2355, 'X');
insert into varno_ven.ordem_venda (id_ordem_venda, id_destino_abate) values (2355, 1);
insert into varno_ven.item_pedido (id_item_pedido, id_ordem_venda, sequencial_produto, quantidade, peso)
values (2355, 2355, 1501, 3, 19.000);

-- The boxes and their reservations as they stand before the feeding; the headless demo feeds the
-- group on every run and puts it back after demo_repoe_pallets (which takes the weighings and the
-- boxes the merge made).
create function public.demo_repoe_pallet_exportacao() returns void language sql as $$
  delete from varno_ven.item_pedido_lote where id_item_pedido = 2355;
  delete from varno_ven.conta_corrente_produto where id_lote_entrada between 23551 and 23553;
  delete from varno_pcp.lote_entrada where id_lote_entrada between 23551 and 23553;
  delete from varno_ven.item_recepcao_produto where id_recepcao_produto = 2355;
  insert into varno_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto)
  values (23551, 2355, 1501), (23552, 2355, 1501), (23553, 2355, 1501);
  insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, quantidade, peso,
                                      codigo_almoxarifado, id_endereco_almoxarifado, expedido, cancelado,
                                      especie_movimento, liberado, usuario_criacao, id_item_recepcao_produto, codigo_sif)
  values
    (23551, '235000023551', current_date, 1501, 1, 6.000, 10, 102, 0, 0, 'REC', 1, 'OPERADOR', 23551, '2345'),
    (23552, '235000023552', current_date, 1501, 1, 8.000, 10, 102, 0, 0, 'REC', 1, 'OPERADOR', 23552, '2345'),
    (23553, '235000023553', current_date, 1501, 1, 5.000, 10, 102, 0, 0, 'REC', 1, 'OPERADOR', 23553, '2345');
  insert into varno_ven.conta_corrente_produto (operacao, sequencial_produto, peso, id_lote_entrada, historico)
  select 'E', l.sequencial_produto, l.peso, l.id_lote_entrada, l.numero_caixa
    from varno_pcp.lote_entrada l where l.id_lote_entrada between 23551 and 23553;
  insert into varno_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, id_lote_entrada)
  values (23551, 2355, 23551), (23552, 2355, 23552), (23553, 2355, 23553);
  select varno_ven.pkg_item_pedido_lote__atualiza_item_pedido(2355);
$$;
select public.demo_repoe_pallet_exportacao();
