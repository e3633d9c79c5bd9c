-- The module's role is taken only through the server's check of its password, and the
-- session-private rows are keyed on what the client cannot choose.

-- The identifier of the current database session: its server process and the moment it
-- started, read from the server's own record of the session (never from a setting, which any
-- client may change). The owner reads the record (the module's role may not see when a session
-- of a login started).
create or replace function varno.id_sessao() returns text
language sql stable security definer set search_path = pg_catalog as $$
  select a.pid || '-' || extract(epoch from a.backend_start)
    from pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) a
$$;

-- The session's key is worked out once per statement, whatever the plan.
create or replace view varno.varno_session as
  select name, c_value, n_value, d_value
    from varno.varno_session_dados
   where id_sessao = (select varno.id_sessao());

create or replace view varno.clausula_in as
  select chave, numero, data, caracter
    from varno.clausula_in_dados
   where id_sessao = (select varno.id_sessao());

create or replace view varno_fis.inconsistencia_contabilizacao as
  select codigo_empresa, data, chave, especie, documento, descricao_erro
    from varno_fis.inconsistencia_contabilizacao_dados
   where id_sessao = (select varno.id_sessao());

-- Logins are not members of the module's role. Enabling it grants the membership to the
-- session's login inside the caller's transaction; the caller sets the role in the same
-- transaction, and when the transaction ends the membership is revoked (a deferred trigger on
-- the record below). No other session ever sees the membership, and the session keeps the
-- role it set. A caller that commits before setting the role has simply lost it.
create table varno.habilitacao_papel (
  login name not null,
  papel name not null
);
revoke all on varno.habilitacao_papel from public;

create function varno.encerra_habilitacao_papel() returns trigger
language plpgsql volatile security definer set search_path = pg_catalog, varno as $$
begin
  execute format('revoke %I from %I', new.papel, new.login);
  delete from varno.habilitacao_papel h where h.login = new.login and h.papel = new.papel;
  return null;
end $$;
revoke execute on function varno.encerra_habilitacao_papel() from public;

create constraint trigger habilitacao_papel_encerra
  after insert on varno.habilitacao_papel
  deferrable initially deferred
  for each row execute function varno.encerra_habilitacao_papel();

create or replace function varno.habilita_papel(p_papel text, p_senha text) returns void
language plpgsql volatile security definer set search_path = pg_catalog, varno as $$
declare
  v_papel name := lower(p_papel);
begin
  if not exists (select 1 from varno.senha_papel s
                  where s.papel = v_papel
                    and s.hash = encode(sha256(convert_to(s.sal || coalesce(p_senha, ''), 'UTF8')), 'hex')) then
    raise exception 'Senha do papel % inválida', upper(p_papel) using errcode = '28P01';
  end if;
  perform varno.limpa_sessoes_encerradas();
  delete from varno_fis.inconsistencia_contabilizacao_dados d
   where not exists (select 1 from pg_stat_activity a
                      where a.pid || '-' || extract(epoch from a.backend_start) = d.id_sessao);
  -- Two sessions of one login enable the role one after the other.
  perform pg_advisory_xact_lock(hashtext('varno.habilita_papel'), hashtext(session_user));
  if pg_has_role(session_user, v_papel, 'MEMBER') then
    return;
  end if;
  execute format('grant %I to %I', v_papel, session_user);
  insert into varno.habilitacao_papel (login, papel) values (session_user, v_papel);
end $$;
grant execute on function varno.habilita_papel(text, text) to public;
