-- Second copies at the demo station: the supervisor may print them, the operator may not; the
-- morning's first weighing of each order consumed a box of chuck, whose material prints the box
-- label of layout 1401 (with its "2a VIA" mark), so the station's last grid row has a label to copy.
update varno_rh.funcionario set permite_impressao_2_via = 1 where username = 'supervisor';
update varno_rh.funcionario set permite_impressao_2_via = 0 where username = 'operador';

insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto,
                                    quantidade, peso, tara_total, usuario_criacao, expedido, cancelado)
select 180000 + p.id_ordem_producao, '18' || lpad(p.id_ordem_producao::text, 10, '0'), current_date, 501,
       1, p.peso, 1.200, 'OPERADOR', 0, 1
  from varno_pec.pesagem_desossa p
 where p.numero = 1
on conflict do nothing;
update varno_mat.material m
   set id_layout_exp = 1401
 where m.codigo_material = (select p.codigo_material from varno_ven.produto p where p.sequencial_produto = 501)
   and m.id_layout_exp is null;
update varno_pec.pesagem_desossa p
   set id_lote_entrada = 180000 + p.id_ordem_producao
 where p.numero = 1
   and exists (select 1 from varno_pcp.lote_entrada le where le.id_lote_entrada = 180000 + p.id_ordem_producao);
