#include <stdio.h>
#include <stdlib.h>
typedef struct node
{ int data;
  struct node *next;
} NODE;

void fun(NODE *h)
{ NODE *p,*q,*r;
/**********found**********/
  p=___1___;
  r=NULL;
  while(p!=NULL)
  { q=p->next;
/**********found**********/
    p->next=___2___;
    r=p;
/**********found**********/
    p=___3___;
  }
  h->next=r;
}

NODE *creatlist(int a[],int n)
{ NODE *h,*p,*q;
  int i;
  h=p=(NODE *)malloc(sizeof(NODE));
  for(i=0;i<n;i++)
  { q=(NODE *)malloc(sizeof(NODE));
    q->data=a[i];
    p->next=q;
    p=q;
  }
  p->next=NULL;
  return h;
}

void outlist(NODE *h)
{ NODE *p=h->next;
  printf("head");
  while(p!=NULL)
  { printf("->%d",p->data);
    p=p->next;
  }
  printf("->end\n");
}

main()
{ int a[6]={3,7,12,18,25,31};
  NODE *head;
  head=creatlist(a,6);
  printf("The list before reversing:\n");
  outlist(head);
  fun(head);
  printf("The list after reversing:\n");
  outlist(head);
}
