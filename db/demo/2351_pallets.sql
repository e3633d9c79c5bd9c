-- Pallets and grouped lots at the carcass line (order 1501 takes tips of rump, product 1501,
-- whose line hangs on the rail): pallet 2351 is fed box by box in "Leitor" (each box by its
-- label weight, the pallet dismantled); pallet 2352 comes whole from the hanging rail and is
-- weighed once in "Leitor e Balança" (the weight shared among its boxes); the boxes of tips of
-- production table 1501 (label OP00000150100001501) and of receiving 2354 (label
-- RP00000235400001501) are grouped lots weighed once: the first boxes that cover the weight are
-- merged into the weighed box and the rest. Every box has its entry in the product stock ledger.
insert into varno_ven.linha (sequencial_linha, descricao, origem) values (2351, 'TENDAL', 'T');
update varno_ven.produto set sequencial_linha = 2351 where sequencial_produto = 1501;

insert into varno_pcp.pallet (id_pallet, desmontar_automatico) values (2351, 0), (2352, 0);
insert into varno_ven.recepcao_produto (id_recepcao_produto) values (2354);
-- The boxes as they stand before the feeding. The headless demo feeds the four on every run and
-- puts them back: their weighings go, the merged boxes come back as they were, the pallets are
-- whole again.
create function public.demo_repoe_pallets() returns void language sql as $$
  delete from varno_pec.pesagem_desossa
   where id_lote_entrada in (select l.id_lote_entrada from varno_pcp.lote_entrada l
                              where l.id_lote_entrada between 23511 and 23542
                                 or (l.sequencial_produto = 1501 and (l.id_tabela_pcp = 1501 or l.id_item_recepcao_produto is not null)
                                     and l.id_lote_entrada >= 1000000));
  delete from varno_ven.conta_corrente_produto c
   where c.id_lote_entrada between 23511 and 23542
      or c.id_lote_entrada in (select l.id_lote_entrada from varno_pcp.lote_entrada l
                                where l.sequencial_produto = 1501 and l.id_lote_entrada >= 1000000
                                  and (l.id_tabela_pcp = 1501 or l.id_item_recepcao_produto is not null));
  delete from varno_pcp.lote_entrada l
   where l.sequencial_produto = 1501 and l.id_lote_entrada >= 1000000
     and (l.id_tabela_pcp = 1501 or l.id_item_recepcao_produto is not null);
  delete from varno_pcp.lote_entrada where id_lote_entrada between 23511 and 23542;
  delete from varno_ven.item_recepcao_produto where id_recepcao_produto = 2354;
  insert into varno_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto)
  values (23541, 2354, 1501), (23542, 2354, 1501);
  update varno_pcp.pallet set data_desmontagem = null, usuario_desmontagem = null where id_pallet in (2351, 2352);
  insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, quantidade, peso,
                                      codigo_almoxarifado, id_endereco_almoxarifado, expedido, cancelado,
                                      especie_movimento, liberado, usuario_criacao, id_pallet, id_tabela_pcp,
                                      id_item_recepcao_produto, codigo_sif) values
    (23511, '235000023511', current_date, 1501, 1, 18.300, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', 2351, null, null, '2345'),
    (23512, '235000023512', current_date, 1501, 1, 18.800, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', 2351, null, null, '2345'),
    (23521, '235000023521', current_date, 1501, 1, 6.000, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', 2352, null, null, '2345'),
    (23522, '235000023522', current_date, 1501, 1, 6.500, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', 2352, null, null, '2345'),
    (23531, '235000023531', current_date - 1, 1501, 1, 5.000, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', null, 1501, null, '2345'),
    (23532, '235000023532', current_date - 1, 1501, 1, 8.000, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', null, 1501, null, '2345'),
    (23533, '235000023533', current_date, 1501, 1, 10.000, 10, 102, 0, 0, 'PRO', 1, 'OPERADOR', null, 1501, null, '2345'),
    (23541, '235000023541', current_date, 1501, 1, 7.000, 10, 102, 0, 0, 'REC', 1, 'OPERADOR', null, null, 23541, '2345'),
    (23542, '235000023542', current_date, 1501, 1, 9.000, 10, 102, 0, 0, 'REC', 1, 'OPERADOR', null, null, 23542, '2345');
  insert into varno_ven.conta_corrente_produto (operacao, sequencial_produto, peso, id_lote_entrada, historico)
  select 'E', l.sequencial_produto, l.peso, l.id_lote_entrada, l.numero_caixa
    from varno_pcp.lote_entrada l where l.id_lote_entrada between 23511 and 23542;
$$;
select public.demo_repoe_pallets();
