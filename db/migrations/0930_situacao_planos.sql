-- The situation routines run once per order row of the board and the station. As PL/pgSQL their
-- statements are planned once per session instead of once per call site of every search.
create or replace function varno_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(p_id_tabela_pcp numeric)
returns varchar language plpgsql stable as $$
declare
  v_situacao varchar;
begin
  select case
           when t.data_encerramento is not null then 'Encerrada'
           when t.situacao = 'I' then 'Iniciada'
           when t.situacao = 'C' then 'Cancelada'
           else 'Programada'
         end
    into v_situacao
    from varno_pcp.tabela_pcp t
   where t.id_tabela_pcp = cast(p_id_tabela_pcp as integer);
  return v_situacao;
end;
$$;

create or replace function varno_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(p_id_tabela_pcp numeric)
returns varchar language plpgsql stable as $$
declare
  v_situacao varchar;
begin
  select case h.situacao
           when 'A' then 'ATIVA'
           when 'E' then 'EM PRODUÇÃO'
           when 'S' then 'SUSPENSA'
           else 'DESATIVADA'
         end
    into v_situacao
    from varno_pcp.historico_horas_tabela_pcp h
   where h.id_tabela_pcp = cast(p_id_tabela_pcp as integer)
   order by h.data_inicio desc, h.id_historico_horas_tabela_pcp desc
   limit 1;
  return v_situacao;
end;
$$;

-- The station's day totals select the planning tables of one programming date, whatever the line.
create index if not exists tabela_pcp_data_origem on varno_pcp.tabela_pcp (data_programacao, origem);
