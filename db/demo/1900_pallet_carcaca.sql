-- A pallet of the carcass line taken apart by itself: pallet 1951 holds two boxes of tips; reading
-- either box at the station registers it and dismantles the pallet in the same transaction (a box
-- refused would leave the pallet whole).
insert into varno_pcp.pallet (id_pallet, desmontar_automatico) values (1951, 1);
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, quantidade, peso,
                                    codigo_almoxarifado, id_endereco_almoxarifado, expedido, cancelado,
                                    especie_movimento, liberado, usuario_criacao, id_pallet, codigo_sif) values
  (19051, '190000001951', current_date, 1502, 1, 18.600, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', 1951, '2345'),
  (19052, '190000001952', current_date, 1502, 1, 18.700, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', 1951, '2345');

-- The headless demo reads box 190000001951 on every run: its weighing goes, its unit comes back
-- in stock and the pallet is whole again.
create function public.demo_repoe_pallet_carcaca() returns void language sql as $$
  delete from varno_pec.pesagem_desossa where id_lote_entrada in (19051, 19052);
  update varno_pcp.lote_entrada set cancelado = 0, data_cancelamento = null, usuario_cancelamento = null,
                                    id_pallet = 1951
   where id_lote_entrada in (19051, 19052);
  update varno_pcp.pallet set data_desmontagem = null, usuario_desmontagem = null where id_pallet = 1951;
$$;
