-- Cluster-wide roles of the plant database, created once per cluster by the cluster's superuser.
-- varno_owner owns every object; varno_user carries the grants the module needs. Login roles
-- (operators, supervisors) are NOINHERIT members of varno_user: they reach the plant's tables
-- only after enabling the role with its password (varno.habilita_papel, then SET ROLE).
do $$
begin
  if not exists (select 1 from pg_roles where rolname = 'varno_owner') then
    create role varno_owner nologin;
  end if;
  if not exists (select 1 from pg_roles where rolname = 'varno_user') then
    create role varno_user nologin;
  end if;
end $$;
-- The owner tells live sessions from ended ones when it purges session-private rows.
grant pg_read_all_stats to varno_owner;
