-- The demo plant lives on the day it is shown: every date and date-time of the plant's schemas
-- moves by whole days so that the demo's working day (the programming date of its first planning
-- table) is today. run-demo.sh calls it on every run; a plant already on today is left as it is.
create function public.demo_traz_para_hoje() returns integer language plpgsql as $$
declare
  v_dias integer;
  v_coluna record;
begin
  select current_date - data_programacao into v_dias from varno_pcp.tabela_pcp where id_tabela_pcp = 501;
  if v_dias is null or v_dias = 0 then
    return 0;
  end if;
  for v_coluna in
    select c.table_schema, c.table_name, c.column_name, c.data_type
      from information_schema.columns c
      join information_schema.tables t
        on t.table_schema = c.table_schema and t.table_name = c.table_name and t.table_type = 'BASE TABLE'
     where c.table_schema like 'varno%'
       and c.data_type in ('date', 'timestamp without time zone', 'timestamp with time zone')
  loop
    execute format('update %I.%I set %I = %I + $1 * interval ''1 day'' where %I is not null',
                   v_coluna.table_schema, v_coluna.table_name, v_coluna.column_name, v_coluna.column_name,
                   v_coluna.column_name)
      using v_dias;
  end loop;
  return v_dias;
end;
$$;
