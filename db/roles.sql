-- Cluster-wide roles of the plant database, created once per cluster by the cluster's superuser.
-- varno_owner owns every object; varno_user carries the grants the module needs; varno_layout
-- only reads what label layouts read, and label layouts' queries run in it. Login roles
-- (operators, supervisors) are not members of varno_user: they reach the plant's tables only
-- through varno.habilita_papel, which checks the role's password and grants the membership for
-- the one transaction in which the session sets the role. varno_owner administers the
-- membership for that routine.
do $$
begin
  if not exists (select 1 from pg_roles where rolname = 'varno_owner') then
    create role varno_owner nologin;
  end if;
  if not exists (select 1 from pg_roles where rolname = 'varno_user') then
    create role varno_user nologin;
  end if;
  if not exists (select 1 from pg_roles where rolname = 'varno_layout') then
    create role varno_layout nologin;
  end if;
end $$;
select 'grant varno_user to varno_owner with admin option'
 where not exists (select 1 from pg_auth_members
                    where roleid = 'varno_user'::regrole and member = 'varno_owner'::regrole
                      and admin_option) \gexec
-- The owner lends varno_layout to a session for one label layout's read-only block.
select 'grant varno_layout to varno_owner with admin option'
 where not exists (select 1 from pg_auth_members
                    where roleid = 'varno_layout'::regrole and member = 'varno_owner'::regrole
                      and admin_option) \gexec
-- Logins made members by an earlier set-up lose the membership.
select format('revoke varno_user from %I', r.rolname)
  from pg_auth_members m
  join pg_roles r on r.oid = m.member
 where m.roleid = 'varno_user'::regrole and r.rolcanlogin \gexec
-- The owner tells live sessions from ended ones when it purges session-private rows.
select 'grant pg_read_all_stats to varno_owner'
 where not pg_has_role('varno_owner', 'pg_read_all_stats', 'member') \gexec
