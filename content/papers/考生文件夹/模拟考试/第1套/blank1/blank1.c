#include <stdio.h>
#include <stdlib.h>
#define N 8
typedef struct node
{ int data;
  struct node *next;
} NODE;

void fun(NODE *h,int x)
{ NODE *p,*q,*s;
  s=(NODE *)malloc(sizeof(NODE));
/**********found**********/
  s->data=___1___;
  q=h;
  p=h->next;
  while(p!=NULL && x>p->data)
  {
/**********found**********/
    q=___2___;
    p=p->next;
  }
  s->next=p;
/**********found**********/
  q->next=___3___;
}

NODE *creatlist(int a[])
{ NODE *h,*p,*q;
  int i;
  h=p=(NODE *)malloc(sizeof(NODE));
  for(i=0;i<N;i++)
  { q=(NODE *)malloc(sizeof(NODE));
    q->data=a[i];
    p->next=q;
    p=q;
  }
  p->next=NULL;
  return h;
}

void outlist(NODE *h)
{ NODE *p;
  p=h->next;
  if(p==NULL) printf("The list is empty!\n");
  else
  { printf("head");
    do
    { printf("->%d",p->data);
      p=p->next;
    } while(p!=NULL);
    printf("->end\n");
  }
}

main()
{ NODE *head;
  int x;
  int a[N]={12,18,23,27,35,41,56,60};
  head=creatlist(a);
  printf("The list before inserting:\n");
  outlist(head);
  printf("Enter a number: ");
  scanf("%d",&x);
  fun(head,x);
  printf("The list after inserting:\n");
  outlist(head);
}
