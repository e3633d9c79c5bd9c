-- The situation of a planning table and of its latest activation period, as one row (null values
-- when there is no such table or no period). The board and the station join it laterally to
-- their orders: as a single SELECT in SQL the server inlines it into their query, so no routine
-- is called per order. The two routines that give each value read it from here.
create or replace function varno_pcp.situacao_plano(p_id_tabela_pcp integer)
returns table (situacao_tabela_pcp varchar, situacao_historico varchar)
language sql stable as $$
  select (select cast(case
                        when t.data_encerramento is not null then 'Encerrada'
                        when t.situacao = 'I' then 'Iniciada'
                        when t.situacao = 'C' then 'Cancelada'
                        else 'Programada'
                      end as varchar)
            from varno_pcp.tabela_pcp t
           where t.id_tabela_pcp = p_id_tabela_pcp),
         (select cast(case h.situacao
                        when 'A' then 'ATIVA'
                        when 'E' then 'EM PRODUÇÃO'
                        when 'S' then 'SUSPENSA'
                        else 'DESATIVADA'
                      end as varchar)
            from varno_pcp.historico_horas_tabela_pcp h
           where h.id_tabela_pcp = p_id_tabela_pcp
           order by h.data_inicio desc, h.id_historico_horas_tabela_pcp desc
           limit 1)
$$;

create or replace function varno_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(p_id_tabela_pcp numeric)
returns varchar language plpgsql stable as $$
begin
  return (select s.situacao_tabela_pcp from varno_pcp.situacao_plano(cast(p_id_tabela_pcp as integer)) s);
end;
$$;

create or replace function varno_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(p_id_tabela_pcp numeric)
returns varchar language plpgsql stable as $$
begin
  return (select s.situacao_historico from varno_pcp.situacao_plano(cast(p_id_tabela_pcp as integer)) s);
end;
$$;
