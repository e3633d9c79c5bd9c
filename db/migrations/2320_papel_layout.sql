-- Label layouts' queries run in varno_layout (created with the cluster's roles): it reads what
-- the module's role reads and nothing more. It cannot write (the block is read-only besides),
-- signal other sessions or read server files, and a session takes it only inside a layout's
-- block, which is always rolled back.

grant usage on schema varno, varno_pcp, varno_pec, varno_ven, varno_fis, varno_mat, varno_rh to varno_layout;

-- Every table and view that the module's role reads, and every routine it runs that runs with its
-- caller's rights (the owner's routines stay out: a layout never acts as the owner).
do $$
declare
  r record;
begin
  for r in select c.oid::regclass as nome
             from pg_class c join pg_namespace n on n.oid = c.relnamespace
            where n.nspname in ('varno', 'varno_pcp', 'varno_pec', 'varno_ven', 'varno_fis', 'varno_mat', 'varno_rh')
              and c.relkind in ('r', 'v', 'm', 'p', 'f')
              and has_table_privilege('varno_user', c.oid, 'SELECT') loop
    execute format('grant select on %s to varno_layout', r.nome);
  end loop;
  for r in select p.oid::regprocedure as nome
             from pg_proc p join pg_namespace n on n.oid = p.pronamespace
            where n.nspname in ('varno', 'varno_pcp', 'varno_pec', 'varno_ven', 'varno_fis', 'varno_mat', 'varno_rh')
              and p.prokind in ('f', 'a')
              and not p.prosecdef
              and has_function_privilege('varno_user', p.oid, 'EXECUTE') loop
    execute format('grant execute on function %s to varno_layout', r.nome);
  end loop;
end $$;

-- Tables that later migrations add to the plant's own schemas are read by layouts too (the
-- session schema varno grants them one by one: it holds what no layout may read).
alter default privileges in schema varno_pcp, varno_pec, varno_ven, varno_fis, varno_mat, varno_rh
  grant select on tables to varno_layout;

-- Lends varno_layout to the session's login for the caller's transaction, like habilita_papel:
-- the membership is revoked when the transaction ends (the layout's block rolls it back before
-- that). Only the module's role may ask for it.
create or replace function varno.habilita_papel_layout() returns void
language plpgsql volatile security definer set search_path = pg_catalog, varno as $$
begin
  if pg_has_role(session_user, 'varno_layout', 'MEMBER') then
    return;
  end if;
  execute format('grant varno_layout to %I', session_user);
  insert into varno.habilitacao_papel (login, papel) values (session_user, 'varno_layout');
end $$;
revoke execute on function varno.habilita_papel_layout() from public;
grant execute on function varno.habilita_papel_layout() to varno_user;
