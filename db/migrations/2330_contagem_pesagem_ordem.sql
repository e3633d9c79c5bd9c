-- The weighings of an order counted and weighed per production location and workstation as they
-- come and go, so that the station's totals and its grid's row count read a few rows per order
-- instead of counting the order's weighings after every confirmation. Each workstation has rows
-- of its own: stations weighing for the same order do not update the same row.
create table varno_pec.pesagem_desossa_contagem (
  id_ordem_producao integer not null,
  id_local_producao integer not null,
  nome_terminal     varchar(60) not null,
  quantidade        bigint not null default 0,
  peso              numeric not null default 0,
  primary key (id_ordem_producao, id_local_producao, nome_terminal)
);

create or replace function varno_pec.conta_pesagem_desossa() returns trigger language plpgsql as $$
begin
  if tg_op in ('UPDATE', 'DELETE') then
    update varno_pec.pesagem_desossa_contagem c
       set quantidade = c.quantidade - 1, peso = c.peso - coalesce(old.peso, 0)
     where c.id_ordem_producao = old.id_ordem_producao
       and c.id_local_producao = coalesce(old.id_local_producao, 0)
       and c.nome_terminal = coalesce(old.nome_terminal, '');
  end if;
  if tg_op in ('UPDATE', 'INSERT') then
    update varno_pec.pesagem_desossa_contagem c
       set quantidade = c.quantidade + 1, peso = c.peso + coalesce(new.peso, 0)
     where c.id_ordem_producao = new.id_ordem_producao
       and c.id_local_producao = coalesce(new.id_local_producao, 0)
       and c.nome_terminal = coalesce(new.nome_terminal, '');
    if not found then
      insert into varno_pec.pesagem_desossa_contagem as c (id_ordem_producao, id_local_producao, nome_terminal,
                                                            quantidade, peso)
      values (new.id_ordem_producao, coalesce(new.id_local_producao, 0), coalesce(new.nome_terminal, ''), 1,
              coalesce(new.peso, 0))
      on conflict (id_ordem_producao, id_local_producao, nome_terminal)
      do update set quantidade = c.quantidade + 1, peso = c.peso + excluded.peso;
    end if;
  end if;
  return null;
end;
$$;

create or replace function varno_pec.zera_contagem_pesagem_desossa() returns trigger language plpgsql as $$
begin
  delete from varno_pec.pesagem_desossa_contagem;
  return null;
end;
$$;

create trigger pesagem_desossa_conta_insercao after insert on varno_pec.pesagem_desossa
  for each row execute function varno_pec.conta_pesagem_desossa();
create trigger pesagem_desossa_conta_exclusao after delete on varno_pec.pesagem_desossa
  for each row execute function varno_pec.conta_pesagem_desossa();
create trigger pesagem_desossa_conta_alteracao
  after update of id_ordem_producao, id_local_producao, nome_terminal, peso on varno_pec.pesagem_desossa
  for each row
  when (old.id_ordem_producao is distinct from new.id_ordem_producao
        or coalesce(old.id_local_producao, 0) is distinct from coalesce(new.id_local_producao, 0)
        or coalesce(old.nome_terminal, '') is distinct from coalesce(new.nome_terminal, '')
        or old.peso is distinct from new.peso)
  execute function varno_pec.conta_pesagem_desossa();
create trigger pesagem_desossa_zera_contagem after truncate on varno_pec.pesagem_desossa
  for each statement execute function varno_pec.zera_contagem_pesagem_desossa();

-- The weighings already registered.
lock table varno_pec.pesagem_desossa in share mode;
delete from varno_pec.pesagem_desossa_contagem;
insert into varno_pec.pesagem_desossa_contagem (id_ordem_producao, id_local_producao, nome_terminal, quantidade, peso)
select p.id_ordem_producao, coalesce(p.id_local_producao, 0), coalesce(p.nome_terminal, ''), count(*),
       coalesce(sum(p.peso), 0)
  from varno_pec.pesagem_desossa p
 group by 1, 2, 3;

-- The station's grid reads an order's weighings newest number first, a page at a time after the
-- last row it read: this index gives them in that order and also serves every look-up by order,
-- so it takes the place of the index on the order alone.
create index pesagem_desossa_ordem_grade
  on varno_pec.pesagem_desossa (id_ordem_producao, (coalesce(numero, -1)), id_pesagem_desossa);
drop index varno_pec.pesagem_desossa_ordem;
