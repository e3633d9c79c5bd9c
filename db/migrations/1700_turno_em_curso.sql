-- 1 when a planning table of a line belongs to the shift in course, from the line's shift control
-- and the table's shift (null values without a shift): a line that does not control shifts, and a
-- table without a shift, belong to every shift; the rule of
-- varno_pcp.pkg_linha_producao__visualizaopturno for the production-entry list. A single
-- expression in SQL, so the server inlines it into the board's search, which joins each table's
-- shift: no routine is called per order.
create or replace function varno_pcp.turno_em_curso(
  p_controla_turno_op numeric, p_id_turno integer, p_hora_inicio time, p_hora_fim time) returns integer
language sql stable as $$
  select case
           when coalesce(p_controla_turno_op, 0) <> 1 then 1
           when p_id_turno is null then 1
           when p_hora_inicio <= p_hora_fim
             then case when localtime(0) >= p_hora_inicio and localtime(0) < p_hora_fim then 1 else 0 end
           else case when localtime(0) >= p_hora_inicio or localtime(0) < p_hora_fim then 1 else 0 end
         end
$$;
