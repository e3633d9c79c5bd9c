-- Second copies at the demo station: the supervisor may print them, the operator may not; the
-- morning's first weighing of each order consumed a box of chilled chuck (material 1, whose box
-- label is layout 1401), so the station's last grid row has a label to copy.
update varno_rh.funcionario set permite_impressao_2_via = 1 where username = 'supervisor';
update varno_rh.funcionario set permite_impressao_2_via = 0 where username = 'operador';

insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto,
                                    quantidade, peso, tara_total, usuario_criacao, expedido, cancelado)
select 180000 + p.id_ordem_producao, '18' || lpad(p.id_ordem_producao::text, 10, '0'), current_date, 501,
       1, p.peso, 1.200, 'OPERADOR', 0, 1
  from varno_pec.pesagem_desossa p
 where p.numero = 1
on conflict do nothing;
update varno_pec.pesagem_desossa p
   set id_lote_entrada = 180000 + p.id_ordem_producao
 where p.numero = 1
   and exists (select 1 from varno_pcp.lote_entrada le where le.id_lote_entrada = 180000 + p.id_ordem_producao);
